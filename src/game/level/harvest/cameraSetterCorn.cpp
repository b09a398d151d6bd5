/*
 * Glides a camera between four viewpoints while keeping it aimed at a target. A button press or
 * the tour's timer changes camNum, headFor turns that number into the destination tempPos, and
 * update moves the camera there frame by frame. The tour keeps itself going by scheduling
 * changeCameraAuto again at each step, so it runs until a press cancels it.
 */
#include "game/level/harvest/cameraSetterCorn.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <array>
#include <string>
#include <string_view>

namespace game {

namespace {

using Self = cameraSetterCorn;

constexpr std::string_view owner = "cameraSetterCorn";
constexpr int viewpoints = 4;
constexpr int tourPress = 5;

} // namespace

void cameraSetterCorn::reflect(engine::TypeBuilder<cameraSetterCorn>& t) {
    t.field("cam1", &Self::cam1)
        .field("cam2", &Self::cam2)
        .field("cam3", &Self::cam3)
        .field("cam4", &Self::cam4)
        .field("floatingCam", &Self::floatingCam)
        .field("lookTarget", &Self::lookTarget)
        .field("camNum", &Self::camNum)
        .field("isFloating", &Self::isFloating)
        .method("changeCamera", &Self::changeCamera)
        .method("changeCameraAuto", &Self::changeCameraAuto);
}

void cameraSetterCorn::update() {
    // An empty camera or target is reported by the press that needs it, not every frame.
    if (!floatingCam) {
        return;
    }
    // Before the first press tempPos is still the origin, and without this test the camera would
    // glide there.
    if (camNum != 0) {
        float step = speed * engine::Engine::current().time().deltaTime();
        floatingCam->setLocalPosition(
            engine::math::moveTowards(floatingCam->localPosition(), tempPos, step));
    }
    if (lookTarget) {
        floatingCam->lookAt(lookTarget->position());
    }
}

// From 0, four presses give viewpoints 1 to 4. The fifth makes camNum 5, which headFor refuses, so
// the tour starts and wraps it to 1. A press during the tour only clears isFloating: camNum stays,
// and the pending step is cancelled.
void cameraSetterCorn::changeCamera() {
    if (camNum > tourPress) {
        camNum = 1;
    }
    if (isFloating) {
        isFloating = false;
    } else {
        ++camNum;
    }
    if (headFor(camNum)) {
        cancelInvoke("changeCameraAuto");
    } else if (camNum == tourPress) {
        isFloating = true;
        changeCameraAuto();
    } else {
        cancelInvoke("changeCameraAuto");
    }
    if (!floatingCam) {
        reportUnset(owner, "floatingCam", "the camera stays where it is");
    }
}

void cameraSetterCorn::changeCameraAuto() {
    camNum = camNum + 1 > viewpoints ? 1 : camNum + 1;
    headFor(camNum);
    invoke("changeCameraAuto", tourStep);
}

bool cameraSetterCorn::headFor(int viewpoint) {
    if (viewpoint < 1 || viewpoint > viewpoints) {
        return false;
    }
    const std::array<const engine::Ref<engine::Transform>*, viewpoints> cams{&cam1, &cam2, &cam3,
                                                                             &cam4};
    const engine::Ref<engine::Transform>& cam = *cams[viewpoint - 1];
    if (cam) {
        // Local positions are copied as they are, so the viewpoints must share the floating
        // camera's parent space.
        tempPos = cam->localPosition();
    } else {
        reportUnset(owner, "cam" + std::to_string(viewpoint), "the camera keeps its course");
    }
    // True even for an empty slot, since the number was valid: the caller still cancels the tour,
    // and tempPos keeps its last value.
    return true;
}

} // namespace game
