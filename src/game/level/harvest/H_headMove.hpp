#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// On the header of the harvester rig: the lower and raise buttons turn it about its local y axis
// toward their angle, easing in. The header counts as down while its angle lies strictly inside
// (13, 349) degrees; raising clears the flag at the press, but the next frame sets it again
// until the header has turned back out of that window.
class H_headMove : public engine::Behaviour {
public:
    // True while the header reads down; crop patches are cut and the reel turns only then. It
    // outlives the scene.
    static inline engine::ProcessStatic<bool> isharvestDown{false};
    static inline engine::StaticRef<H_headMove> instance;

    // The down window of the local y angle (degrees, read back normalised to [0, 360)).
    static constexpr float downAbove = 13;
    static constexpr float downBelow = 349;
    // The share of the remaining turn closed per second of game time.
    static constexpr float easing = 2;

    // Target local y angle in degrees; the buttons set it.
    float rotationAngle = 0;
    engine::Ref<engine::GameObject> harvestDownBtn;
    engine::Ref<engine::GameObject> harvestUpBtn;

    // Both buttons: lowers while the lower button shows, raises otherwise.
    void moveReeler(float angle);

    static void reflect(engine::TypeBuilder<H_headMove>& t);

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    // The local Euler angles as driven; x and z are the ones found when enabled.
    engine::Vec3 harvestHead{0, 0, 0};
};

} // namespace game
