/*
 * Turns the harvester's header toward a target angle and publishes whether it is down. moveReeler
 * stores the target and swaps the two buttons; update then eases the angle each frame and derives
 * isharvestDown from it, the flag that harvesterChecker and reelerRotate read.
 */
#include "game/level/harvest/H_headMove.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <string_view>

namespace game {

namespace {

using Self = H_headMove;

constexpr std::string_view owner = "H_headMove";

} // namespace

void H_headMove::reflect(engine::TypeBuilder<H_headMove>& t) {
    t.field("rotationAngle", &Self::rotationAngle)
        .field("harvestDownBtn", &Self::harvestDownBtn)
        .field("harvestUpBtn", &Self::harvestUpBtn)
        .method("moveReeler", &Self::moveReeler);
}

void H_headMove::onEnable() {
    harvestHead = transform().localEulerAngles();
    setShown(harvestDownBtn, owner, "harvestDownBtn", true);
}

// The first activation ends with both buttons hidden: the level's first dialog shows the lower
// one when the player is told to use it.
void H_headMove::start() {
    instance = this;
    setShown(harvestUpBtn, owner, "harvestUpBtn", false);
    setShown(harvestDownBtn, owner, "harvestDownBtn", false);
}

void H_headMove::update() {
    float dt = engine::Engine::current().time().deltaTime();
    // The held angle is not wrapped, so a negative target is approached directly: from 0 toward
    // -20 with dt 0.02 the factor is 0.04 and y becomes -0.8.
    harvestHead.y = engine::math::lerp(harvestHead.y, rotationAngle, easing * dt);
    transform().setLocalEulerAngles(harvestHead);
    // Read back normalised, -0.8 arrives as 359.2 and is not down, while -12 arrives as 348 and
    // is.
    float angle = transform().localEulerAngles().y;
    isharvestDown = angle > downAbove && angle < downBelow;
}

void H_headMove::moveReeler(float angle) {
    rotationAngle = angle;
    if (harvestDownBtn && harvestDownBtn->activeSelf()) {
        setShown(harvestUpBtn, owner, "harvestUpBtn", true);
        harvestDownBtn->setActive(false);
        return;
    }
    setShown(harvestUpBtn, owner, "harvestUpBtn", false);
    setShown(harvestDownBtn, owner, "harvestDownBtn", true);
    isharvestDown = false;
}

} // namespace game
