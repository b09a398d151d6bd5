/*
 * Shows and hides the level's rigs from lists of name and member-pointer pairs, which setActive
 * walks in order; the pointer picks the field and the name goes into error reports. The operations
 * that show a rig also show the driving UI. They do not hide other rigs, so one shown earlier
 * stays until something hides it. The driving UI is also hidden once shortly after start, unless
 * an operation shows it before then.
 */
#include "game/level/rigs/GameController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "packages/vehicle/Dashboard.hpp"
#include "packages/vehicle/Vehicle.hpp"

namespace game {

using Self = GameController;

void GameController::reflect(engine::TypeBuilder<GameController>& t) {
    t.field("drivingUI", &Self::drivingUI)
        .field("Tractor", &Self::Tractor)
        .field("TractorCam", &Self::TractorCam)
        .field("TractorDriver", &Self::TractorDriver)
        .field("tractorTrolly", &Self::tractorTrolly)
        .field("tractorTrollyCam", &Self::tractorTrollyCam)
        .field("TracTrolyDriver", &Self::TracTrolyDriver)
        .field("tractorCultivator", &Self::tractorCultivator)
        .field("tractorCultivatorCam", &Self::tractorCultivatorCam)
        .field("TracCultDriver", &Self::TracCultDriver)
        .field("tractorSprayer", &Self::tractorSprayer)
        .field("tractorSprayerCam", &Self::tractorSprayerCam)
        .field("TracSprayDriver", &Self::TracSprayDriver)
        .field("tractorWaterTank", &Self::tractorWaterTank)
        .field("tractorWaterTankCam", &Self::tractorWaterTankCam)
        .field("TracWaterDriver", &Self::TracWaterDriver)
        .field("tractorSeedDrill", &Self::tractorSeedDrill)
        .field("tractorSeedDrillCam", &Self::tractorSeedDrillCam)
        .field("TracDrillDriver", &Self::TracDrillDriver)
        .field("harvester", &Self::harvester)
        .field("harvesterCam", &Self::harvesterCam)
        .field("HarvesterDriver", &Self::HarvesterDriver)
        .field("horseCart", &Self::horseCart)
        .field("farmerOnCart", &Self::farmerOnCart)
        .field("horseDriver", &Self::horseDriver)
        .field("horseCam", &Self::horseCam)
        .method("activeTractorOnly", &Self::activeTractorOnly)
        .method("activeTractorTrolly", &Self::activeTractorTrolly)
        .method("activeTractorCultivator", &Self::activeTractorCultivator)
        .method("activeTractorSprayer", &Self::activeTractorSprayer)
        .method("activeTractorWaterTank", &Self::activeTractorWaterTank)
        .method("activeTractorSeedDrill", &Self::activeTractorSeedDrill)
        .method("activeHarvester", &Self::activeHarvester)
        .method("activeHorseMan", &Self::activeHorseMan)
        .method("activeCart", &Self::activeCart)
        .method("deActiveUiAndTractor", &Self::deActiveUiAndTractor)
        .method("deActiveTractor", &Self::deActiveTractor)
        .method("deActivateUI", &Self::deActivateUI)
        .method("ActivateUI", &Self::ActivateUI)
        .method("DelayHide", &Self::DelayHide);
}

void GameController::start() {
    instance = this;
    // Any operation that shows the driving UI within this delay cancels the hide.
    invoke("DelayHide", hideDelay);
}

void GameController::setActive(std::initializer_list<Slot> slots, bool active) {
    for (const auto& [name, member] : slots) {
        // Comparing member pointers singles out the driving UI slot. Hiding the UI leaves the
        // pending call in place, which is harmless: it would only hide the UI again.
        if (active && member == &Self::drivingUI) {
            // Shown before the start-up hide came due (a skipped intro): that hide would strand
            // the player without controls.
            cancelInvoke("DelayHide");
        }
        // The arrow-star access reads the chosen field of this controller, so one loop serves
        // every rig.
        setShown(this->*member, "GameController", name, active);
    }
}

void GameController::activeTractorOnly() {
    // The driving UI is listed first, so the pending start-up hide is already cancelled when the
    // rig appears.
    setActive({{"drivingUI", &Self::drivingUI},
               {"Tractor", &Self::Tractor},
               {"TractorDriver", &Self::TractorDriver},
               {"TractorCam", &Self::TractorCam}},
              true);
}

// The plain tractor is a separate object with its own camera and is not hidden here; changing over
// from it also takes deActiveTractor.
void GameController::activeTractorTrolly() {
    setActive({{"drivingUI", &Self::drivingUI},
               {"tractorTrolly", &Self::tractorTrolly},
               {"TracTrolyDriver", &Self::TracTrolyDriver},
               {"tractorTrollyCam", &Self::tractorTrollyCam}},
              true);
}

void GameController::activeTractorCultivator() {
    setActive({{"drivingUI", &Self::drivingUI},
               {"tractorCultivator", &Self::tractorCultivator},
               {"TracCultDriver", &Self::TracCultDriver},
               {"tractorCultivatorCam", &Self::tractorCultivatorCam}},
              true);
    // Looked up after the rig is shown, so the dashboard is bound to a vehicle whose object has
    // already been activated.
    auto* vehicle =
        tractorCultivator ? tractorCultivator->getComponent<packages::vehicle::Vehicle>() : nullptr;
    // The rig and the driving UI are already shown at this point; only the dashboard binding is
    // skipped.
    if (!vehicle) {
        reportMissing("GameController", "Vehicle on tractorCultivator",
                      "the dashboard stays as it is");
        return;
    }
    // The dashboard may sit under the driving UI, so hidden objects count.
    const engine::Scene* scene = gameObject().scene();
    // A missing scene or dashboard is passed over without a report, unlike a missing vehicle.
    if (auto* dashboard = scene ? scene->findComponent<packages::vehicle::Dashboard>() : nullptr) {
        dashboard->bind(vehicle);
    }
}

// Does not bind the dashboard; activeTractorCultivator is the one operation here that does.
void GameController::activeTractorSprayer() {
    setActive({{"drivingUI", &Self::drivingUI},
               {"tractorSprayer", &Self::tractorSprayer},
               {"TracSprayDriver", &Self::TracSprayDriver},
               {"tractorSprayerCam", &Self::tractorSprayerCam}},
              true);
}

void GameController::activeTractorWaterTank() {
    setActive({{"drivingUI", &Self::drivingUI},
               {"tractorWaterTank", &Self::tractorWaterTank},
               {"TracWaterDriver", &Self::TracWaterDriver},
               {"tractorWaterTankCam", &Self::tractorWaterTankCam}},
              true);
}

void GameController::activeTractorSeedDrill() {
    setActive({{"drivingUI", &Self::drivingUI},
               {"tractorSeedDrill", &Self::tractorSeedDrill},
               {"TracDrillDriver", &Self::TracDrillDriver},
               {"tractorSeedDrillCam", &Self::tractorSeedDrillCam}},
              true);
}

void GameController::activeHarvester() {
    setActive({{"drivingUI", &Self::drivingUI},
               {"harvester", &Self::harvester},
               {"HarvesterDriver", &Self::HarvesterDriver},
               {"harvesterCam", &Self::harvesterCam}},
              true);
}

// Shows no cart. The figure shown as horseDriver is the one that activeCart later hides.
void GameController::activeHorseMan() {
    setActive({{"drivingUI", &Self::drivingUI},
               {"horseDriver", &Self::horseDriver},
               {"horseCam", &Self::horseCam}},
              true);
}

void GameController::activeCart() {
    // The horse camera is not in this list, so it must already be on, as it is after
    // activeHorseMan.
    setActive({{"horseCart", &Self::horseCart},
               {"farmerOnCart", &Self::farmerOnCart},
               {"drivingUI", &Self::drivingUI}},
              true);
    // Needs its own call because setActive gives all its slots one state. Coming last, it hides
    // the rider only after the farmer on the cart has been shown.
    setActive({{"horseDriver", &Self::horseDriver}}, false);
}

// Covers the plain tractor only; the rigs with implements, the harvester and the horse have no
// matching hide operation in this class.
void GameController::deActiveUiAndTractor() {
    setActive({{"TractorCam", &Self::TractorCam},
               {"drivingUI", &Self::drivingUI},
               {"Tractor", &Self::Tractor},
               {"TractorDriver", &Self::TractorDriver}},
              false);
}

void GameController::deActiveTractor() {
    setActive({{"TractorCam", &Self::TractorCam},
               {"Tractor", &Self::Tractor},
               {"TractorDriver", &Self::TractorDriver}},
              false);
}

// Leaves a pending DelayHide alone, so a later ActivateUI is what cancels it.
void GameController::deActivateUI() {
    setActive({{"drivingUI", &Self::drivingUI}}, false);
}

// Goes through setActive rather than showing the object directly, which also cancels a start-up
// hide that is still waiting. homeButton relies on this call to bring the controls back.
void GameController::ActivateUI() {
    setActive({{"drivingUI", &Self::drivingUI}}, true);
}

// A separate method for the delayed call, so that cancelling it by name cannot affect direct calls
// to deActivateUI.
void GameController::DelayHide() {
    deActivateUI();
}

} // namespace game
