/*
 * Writes a fixed set of choices into the engine's settings store and switches the vehicle
 * package's shared settings to mobile input.
 */
#include "levelbot/Arrival.hpp"

#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

namespace levelbot {

void arriveFromMenus(engine::Engine& engine, int currentLevel) {
    auto& store = engine.settings();
    store.setString("Sounds", "SoundOn");
    store.setInt("v_Cash", 5000);
    store.setString("tractor", "red");
    store.setString("Crop", "Wheat");
    store.setString("ControlMode", "Buttons");
    store.setInt("currentLevel", currentLevel);
    // The counter and the level both count from 0: with 2, level 3 is current and is the highest
    // one open.
    store.setInt("UnlockLevelsWheat", currentLevel);
    packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Mobile;
}

} // namespace levelbot
