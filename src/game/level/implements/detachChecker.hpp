#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The detach zone, on its trigger; a scene singleton. A combined rig that drives in gets the hand
// pointer and the detach button and is frozen 1 s later; the level's detach button then leaves
// the implement behind in one of three ways and shows the go-to-garage panel, whose button arms
// the finish trigger and releases the rig. The cultivator rig never sets isDetaching, so its own
// lower button does not bring the detach button back. An empty field is a scene fault: it is
// logged and that step is skipped; backStick alone may be empty on purpose.
class detachChecker : public engine::Behaviour {
public:
    // The zone of the running scene, set when it first starts (possibly long after the scene).
    static inline engine::StaticRef<detachChecker> instance;

    // From entry to the freeze (scaled seconds).
    static constexpr float freezeDelay = 1;

    engine::Ref<engine::GameObject> handPointPressDown;
    engine::Ref<engine::GameObject> detachBtn;
    engine::Ref<engine::GameObject> intstPanelGoGarage;
    // The finish trigger, hidden until the go-to-garage panel is closed.
    engine::Ref<engine::GameObject> levelCompTrig;
    engine::Ref<engine::GameObject> farmer;
    engine::Ref<engine::GameObject> cart;
    engine::Ref<engine::GameObject> cartRider;
    // Hidden with the two wheels after a towed implement is released, only when set.
    engine::Ref<engine::GameObject> backStick;
    engine::Ref<engine::GameObject> backWheel1;
    engine::Ref<engine::GameObject> backWheel2;
    // The attached implement: dropped by the cultivator handler, hidden by the cart handler.
    engine::Ref<engine::Transform> cultivator_D;
    // Set once any combined rig but the cultivator rig has entered; never cleared after start.
    bool isDetaching = false;

    void detachBtnActv();
    // Drops the cultivator where it is, turned to (0, 40, 0), and stops its raise and lower.
    void detachingBtnFtn();
    // The farmer steps off and the stand-alone cart takes the horse cart's place.
    void detachingCartFtn();
    // Releases the towing joint of the last enabled towing rig.
    void detachingBtnOtherAll();
    void gotItGarageBtnFtn();

    static void reflect(engine::TypeBuilder<detachChecker>& t);

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    // Hides the hand pointer and freezes the rig in the zone.
    void makeitFalse();
};

} // namespace game
