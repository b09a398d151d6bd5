#include "game/level/implements/CultvtrMove.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/implements/detachChecker.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <string_view>

namespace game {

namespace {

using Self = CultvtrMove;

constexpr std::string_view owner = "CultvtrMove";

} // namespace

void CultvtrMove::reflect(engine::TypeBuilder<CultvtrMove>& t) {
    t.field("rotationAngle", &Self::rotationAngle)
        .field("cultvtr", &Self::cultvtr)
        .field("cultvatorDownBtn", &Self::cultvatorDownBtn)
        .field("cultvatorUpBtn", &Self::cultvatorUpBtn)
        .field("levelCompTrig", &Self::levelCompTrig)
        .method("moveCultvtr", &Self::moveCultvtr);
}

// Reported once here rather than every frame in update.
void CultvtrMove::awake() {
    if (!levelCompTrig) {
        reportUnset(owner, "levelCompTrig", "the cultivator buttons stay up at the finish");
    }
}

void CultvtrMove::onEnable() {
    cultvtr = transform().localEulerAngles();
    setShown(cultvatorDownBtn, owner, "cultvatorDownBtn", true);
}

void CultvtrMove::update() {
    float dt = engine::Engine::current().time().deltaTime();
    cultvtr.z = engine::math::lerp(cultvtr.z, rotationAngle, easing * dt);
    transform().setLocalEulerAngles(cultvtr);
    isCultvtDown = transform().localEulerAngles().z < downBelow;
    if (levelCompTrig && levelCompTrig->activeSelf()) {
        // An empty button is reported by the handlers that show it, not every frame here.
        for (engine::GameObject* button : {cultvatorDownBtn.get(), cultvatorUpBtn.get()}) {
            if (button) {
                button->setActive(false);
            }
        }
    }
}

void CultvtrMove::moveCultvtr(float angle) {
    rotationAngle = angle;
    // Without a lower button the press counts as a raise, which never lets field work count.
    if (cultvatorDownBtn && cultvatorDownBtn->activeSelf()) {
        setShown(cultvatorUpBtn, owner, "cultvatorUpBtn", true);
        cultvatorDownBtn->setActive(false);
        if (detachChecker::instance && detachChecker::instance->isDetaching) {
            detachChecker::instance->detachBtnActv();
        }
        return;
    }
    setShown(cultvatorUpBtn, owner, "cultvatorUpBtn", false);
    setShown(cultvatorDownBtn, owner, "cultvatorDownBtn", true);
    isCultvtDown = false;
}

} // namespace game
