/*
 * Eases the cultivator towards a target angle and keeps its two buttons in step. A press only sets
 * the target and swaps the buttons; update does the turning and works out isCultvtDown from the
 * angle reached, so lowering counts once the implement has passed downBelow, not at the press.
 */
#include "game/level/fieldwork/CultvtrMove.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/level/fieldwork/detachChecker.hpp"

#include <string>

namespace game {

namespace {

using Self = CultvtrMove;

void missing(std::string_view what) {
    engine::log::error("CultvtrMove: no " + std::string(what) + "; that step is left out.");
}

} // namespace

void CultvtrMove::reflect(engine::TypeBuilder<CultvtrMove>& t) {
    t.field("rotationAngle", &Self::rotationAngle)
        .field("cultvtr", &Self::cultvtr)
        .field("cultvatorDownBtn", &Self::cultvatorDownBtn)
        .field("cultvatorUpBtn", &Self::cultvatorUpBtn)
        .field("levelCompTrig", &Self::levelCompTrig)
        .method("moveCultvtr", &Self::moveCultvtr);
}

void CultvtrMove::show(const engine::Ref<engine::GameObject>& object, std::string_view name,
                       bool shown) {
    if (object) {
        object->setActive(shown);
    } else {
        missing(name);
    }
}

// Reported once here rather than every frame in update.
void CultvtrMove::awake() {
    if (!levelCompTrig) {
        engine::log::error("CultvtrMove: no levelCompTrig; the cultivator buttons stay up at the "
                           "finish.");
    }
}

void CultvtrMove::onEnable() {
    // Starts from the angle the object already has, so enabling it causes no jump.
    cultvtr = transform().localEulerAngles();
    show(cultvatorDownBtn, "cultvatorDownBtn", true);
}

void CultvtrMove::update() {
    float dt = engine::Engine::current().time().deltaTime();
    // Covers the share easing * dt of the way that is left, so it slows towards the target: with a
    // share of 0.1, going from 0 to 10 gives 1, then 1.9.
    cultvtr.z = engine::math::lerp(cultvtr.z, rotationAngle, easing * dt);
    transform().setLocalEulerAngles(cultvtr);
    isCultvtDown = transform().localEulerAngles().z < downBelow;
    // Applied in each update while the trigger object is active, so a button shown by a press is
    // hidden again.
    if (levelCompTrig && levelCompTrig->activeSelf()) {
        // An empty button is reported by the handlers that show it, not every frame here.
        for (engine::GameObject* button : {cultvatorDownBtn.get(), cultvatorUpBtn.get()}) {
            if (button) {
                button->setActive(false);
            }
        }
    }
}

// Whether the lower button is showing decides if a press lowers or raises; the angle passed in is
// taken as it is and not compared with that.
void CultvtrMove::moveCultvtr(float angle) {
    rotationAngle = angle;
    // Without a lower button the press counts as a raise, which never lets field work count.
    if (cultvatorDownBtn && cultvatorDownBtn->activeSelf()) {
        show(cultvatorUpBtn, "cultvatorUpBtn", true);
        cultvatorDownBtn->setActive(false);
        if (detachChecker::instance && detachChecker::instance->isDetaching) {
            detachChecker::instance->detachBtnActv();
        }
        return;
    }
    show(cultvatorUpBtn, "cultvatorUpBtn", false);
    show(cultvatorDownBtn, "cultvatorDownBtn", true);
    isCultvtDown = false;
}

} // namespace game
