#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// On the cultivator of the tractor-with-cultivator rig: the two cultivator buttons swing it about
// its local z axis toward their angle, easing in, and field work reads whether it is lowered.
// Raising clears the flag at once; lowering sets it only once a frame reads the angle below 2
// degrees. While the finish trigger is up both buttons stay hidden.
class CultvtrMove : public engine::Behaviour {
public:
    // True while the cultivator reads lowered; field work counts only then. It outlives the
    // scene and keeps its last value once the behaviour stops.
    static inline engine::ProcessStatic<bool> isCultvtDown{false};

    // Below this local z angle (degrees, read back normalised to [0, 360)) it counts as lowered.
    static constexpr float downBelow = 2;
    // The share of the remaining swing closed per second of game time.
    static constexpr float easing = 2;

    // Target local z angle in degrees; the buttons set it.
    float rotationAngle = 0;
    // The local Euler angles written every frame; z is never wrapped and may go below 0.
    engine::Vec3 cultvtr{0, 0, 0};
    engine::Ref<engine::GameObject> cultvatorDownBtn;
    engine::Ref<engine::GameObject> cultvatorUpBtn;
    engine::Ref<engine::GameObject> levelCompTrig;

    // Both buttons: lowers while the lower button shows, raises otherwise.
    void moveCultvtr(float angle);

    static void reflect(engine::TypeBuilder<CultvtrMove>& t);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
};

} // namespace game
