#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace game {

// The level's registry of its pre-placed vehicle rigs (each with its driver figure and camera)
// and of the on-screen driving UI. A rig is swapped in by showing it; its vehicle starts, and
// becomes the current one, the first time it is shown. Objects are shown and hidden in the order
// each operation lists them. An empty field is a scene fault: it is logged and skipped.
class GameController : public engine::Behaviour {
public:
    // The running scene's registry, set when it starts.
    static inline engine::StaticRef<GameController> instance;

    // The driving UI is hidden this long after the scene starts (scaled seconds).
    static constexpr float hideDelay = 0.1f;

    engine::Ref<engine::GameObject> drivingUI;
    engine::Ref<engine::GameObject> Tractor;
    engine::Ref<engine::GameObject> TractorCam;
    engine::Ref<engine::GameObject> TractorDriver;
    engine::Ref<engine::GameObject> tractorTrolly;
    engine::Ref<engine::GameObject> tractorTrollyCam;
    engine::Ref<engine::GameObject> TracTrolyDriver;
    engine::Ref<engine::GameObject> tractorCultivator;
    engine::Ref<engine::GameObject> tractorCultivatorCam;
    engine::Ref<engine::GameObject> TracCultDriver;
    engine::Ref<engine::GameObject> tractorSprayer;
    engine::Ref<engine::GameObject> tractorSprayerCam;
    engine::Ref<engine::GameObject> TracSprayDriver;
    engine::Ref<engine::GameObject> tractorWaterTank;
    engine::Ref<engine::GameObject> tractorWaterTankCam;
    engine::Ref<engine::GameObject> TracWaterDriver;
    engine::Ref<engine::GameObject> tractorSeedDrill;
    engine::Ref<engine::GameObject> tractorSeedDrillCam;
    engine::Ref<engine::GameObject> TracDrillDriver;
    engine::Ref<engine::GameObject> harvester;
    engine::Ref<engine::GameObject> harvesterCam;
    engine::Ref<engine::GameObject> HarvesterDriver;
    engine::Ref<engine::GameObject> horseCart;
    engine::Ref<engine::GameObject> farmerOnCart;
    engine::Ref<engine::GameObject> horseDriver;
    engine::Ref<engine::GameObject> horseCam;

    void activeTractorOnly();
    void activeTractorTrolly();
    // Also binds the scene's dashboard to the cultivator rig's vehicle.
    void activeTractorCultivator();
    void activeTractorSprayer();
    void activeTractorWaterTank();
    void activeTractorSeedDrill();
    void activeHarvester();
    void activeHorseMan();
    // The farmer leaves the horse for the cart; the horse camera stays.
    void activeCart();
    void deActiveUiAndTractor();
    // Keeps the driving UI.
    void deActiveTractor();
    void deActivateUI();
    void ActivateUI();
    // The delayed hide of the driving UI after the scene starts.
    void DelayHide();

    static void reflect(engine::TypeBuilder<GameController>& t);

protected:
    void start() override;

private:
    using Slot = std::pair<std::string_view, engine::Ref<engine::GameObject> GameController::*>;
    void setActive(std::initializer_list<Slot> slots, bool active);
};

} // namespace game
