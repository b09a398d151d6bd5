#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

// The free fuel station: a vehicle that stands 10 s in its trigger gets the fill bar, and a full
// bar completes the level. Driving out before the time resets the wait.
class FuelingTractor1 : public engine::Behaviour {
public:
    // Set when a wait completes; while set the station lets vehicles pass. It outlives the
    // scene, so the station clears it when it starts.
    static inline engine::ProcessStatic<bool> fuelingStart{false};

    // Seconds a vehicle waits in the trigger.
    static constexpr float waitTime = 10;

    // Shown while the vehicle waits; its own image fill shows the time left.
    engine::Ref<engine::GameObject> fuelTrigImg;
    engine::Ref<engine::GameObject> fuelingPanel;
    // Raised from 0 to 1 by the fuelling panel's own animation.
    engine::Ref<engine::ui::Image> fuelBar;
    float trigTime = waitTime;
    bool isTrigStay = false;

    static void reflect(engine::TypeBuilder<FuelingTractor1>& t);

protected:
    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

} // namespace game
