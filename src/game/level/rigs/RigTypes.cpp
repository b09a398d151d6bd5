#include "game/level/rigs/RigTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/rigs/backBodyDetach.hpp"
#include "game/level/rigs/tractorSelection.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

namespace game {

void registerRigTypes() {
    packages::vehicle::hooks().modelIndex = [] { return tractorSelection::witchCar.get(); };
    engine::registerType<GameController, engine::Behaviour>("GameController");
    engine::registerType<tractorSelection, engine::Behaviour>("tractorSelection");
    engine::registerType<backBodyDetach, engine::Behaviour>("backBodyDetach");
}

} // namespace game
