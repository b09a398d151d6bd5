#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The floating camera of the corn-picking level. Each press of the camera button sends it to
// the next of four viewpoints; the fifth starts a tour that moves on every 5 s, and the next
// press stops the tour where it was heading. It always looks at the field.
class cameraSetterCorn : public engine::Behaviour {
public:
    // How fast the camera glides (units per second of game time).
    static constexpr float speed = 20;
    // The tour's stay at each viewpoint (scaled seconds).
    static constexpr float tourStep = 5;

    engine::Ref<engine::Transform> cam1;
    engine::Ref<engine::Transform> cam2;
    engine::Ref<engine::Transform> cam3;
    engine::Ref<engine::Transform> cam4;
    engine::Ref<engine::Transform> floatingCam;
    engine::Ref<engine::Transform> lookTarget;
    // The viewpoint the camera is at or heading for, 1 to 4; 0 keeps it where it is.
    int camNum = 0;
    bool isFloating = false;

    void changeCamera();

    static void reflect(engine::TypeBuilder<cameraSetterCorn>& t);

protected:
    void update() override;

private:
    void changeCameraAuto();
    // Heads for that viewpoint's local position; false for a number outside 1 to 4.
    bool headFor(int viewpoint);

    engine::Vec3 tempPos{0, 0, 0};
};

} // namespace game
