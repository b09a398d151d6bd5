/*
 * Registers each station class under a fixed name with engine::Behaviour as its base; whatever
 * looks a type up by name has to use exactly these strings.
 */
#include "game/level/stations/StationTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/stations/FuelingTractor.hpp"
#include "game/level/stations/FuelingTractor1.hpp"
#include "game/level/stations/fillWaterTrig.hpp"

namespace game {

void registerStationTypes() {
    engine::registerType<FuelingTractor, engine::Behaviour>("FuelingTractor");
    engine::registerType<FuelingTractor1, engine::Behaviour>("FuelingTractor1");
    engine::registerType<fillWaterTrig, engine::Behaviour>("fillWaterTrig");
}

} // namespace game
