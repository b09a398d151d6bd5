#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "game/level/rigs/GameController.hpp"

namespace game {

// On the vehicle that drives into the parked implements (the plain tractor or the horse). Meeting
// an implement's attach trigger freezes the vehicle behind a fade-out; 3 s later the implement
// and the vehicle are swapped for the matching combined rig, and 1 s after that the go-to-land
// panel holds the new rig until its button is pressed. Every contact schedules a swap of its own,
// so two implements met within 3 s give two swaps. An empty field or a missing partner (the
// controller, the fade) is a scene fault: it is logged and that step is skipped.
class AttachChecker : public engine::Behaviour {
public:
    // From contact to the swap, and from the swap to the panel (scaled seconds).
    static constexpr float swapDelay = 3;
    static constexpr float panelDelay = 1;

    // The parked implement last met (the root of the collider met); hidden at the swap.
    engine::Ref<engine::GameObject> tempObject;
    engine::Ref<engine::GameObject> gotoLandInst;

    // Shows the go-to-land panel and holds the rig that was just swapped in.
    void instPanel();
    void gotitGotoLandBtnftn();

    static void reflect(engine::TypeBuilder<AttachChecker>& t);

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    using Operation = void (GameController::*)();

    void changingTractorWithCult();
    void changingTractorWithSprayer();
    void changingTractorWithSeedDrill();
    void changingTractorWithTrolly();
    void changingTractorWithWater();
    void changingHorseWithCartHorse();
    void swap(Operation hide, Operation activate);
};

} // namespace game
