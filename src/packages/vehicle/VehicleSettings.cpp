#include "packages/vehicle/VehicleSettings.hpp"

#include "engine/core/Statics.hpp"

namespace packages::vehicle {

namespace {

Hooks defaultHooks() {
    Hooks h;
    h.modelIndex = [] { return 0; };
    h.horseLevel = [] { return false; };
    h.cornPickingLevel = [] { return false; };
    h.click = [] {};
    return h;
}

engine::ProcessStatic<Settings> settings_{Settings{}};
engine::ProcessStatic<Hooks> hooks_{defaultHooks()};

} // namespace

Settings& settings() {
    return settings_.get();
}

Hooks& hooks() {
    return hooks_.get();
}

bool isHorseScene() {
    return hooks().horseLevel && hooks().horseLevel();
}

bool isCornPickingLevel() {
    return hooks().cornPickingLevel && hooks().cornPickingLevel();
}

} // namespace packages::vehicle
