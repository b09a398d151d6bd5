#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The water point. The tank rig's body (tagged "GameController") stops under the spout, the
// tank's water-fall pours, the screen fades out at 4 s and in at 6 s, and at 7 s the panel that
// opens the way to the field shows. Water is free and play is never paused here. The point's
// collider is switched off at the arrival and on again only by activeTrigWater.
class fillWaterTrig : public engine::Behaviour {
public:
    // From the arrival to the fade-out, from it to the fade-in, and from that to the panel
    // (scaled seconds).
    static constexpr float fadeOutDelay = 4;
    static constexpr float fadeInDelay = 2;
    static constexpr float panelDelay = 1;

    engine::Ref<engine::GameObject> instFillWater;
    // Carries the box collider that is the water point's trigger.
    engine::Ref<engine::GameObject> fillTrig;
    engine::Ref<engine::GameObject> landTrig;
    engine::Ref<engine::GameObject> landArrows;
    engine::Ref<engine::GameObject> frontBlock;
    engine::Ref<engine::GameObject> tandWaterfall;
    engine::Ref<engine::GameObject> fillArrows;

    void activeTrigWater();
    void GotItWaterFill();

    static void reflect(engine::TypeBuilder<fillWaterTrig>& t);

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void fadeoutdelayed();
    void fadaIn();
    void panelActive();
    void switchTrigger(bool on);
};

} // namespace game
