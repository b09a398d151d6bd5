/*
 * Connects the vehicle package to the level and registers the rig behaviours. The package's hooks
 * receive small functions that answer from the chosen tractor, the active scene and the stored
 * crop.
 */
#include "game/level/rigs/RigTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/rigs/backBodyDetach.hpp"
#include "game/level/rigs/tractorSelection.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/Tags.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <string>

namespace game {

namespace {

const std::string& activeScene() {
    return engine::Engine::current().scenes().activeSceneName();
}

} // namespace

void registerRigTypes() {
    // What the rigs' vehicle controller asks of the level: the tractor chosen, the kind of
    // level, and the rig it follows.
    auto& hooks = packages::vehicle::hooks();
    // The hook functions capture nothing and look the value up on each call, so a later change of
    // tractor, scene or crop is seen without registering again.
    hooks.modelIndex = [] { return tractorSelection::witchCar.get(); };
    hooks.horseLevel = [] { return scenes::isHorseScene(activeScene()); };
    hooks.cornPickingLevel = [] {
        return scenes::isCornPickingLevel(
            activeScene(), engine::Engine::current().settings().getString(keys::crop));
    };
    // Unlike the functions above, the tag is a string built once, here.
    hooks.playerTag = std::string(tags::player);
    engine::registerType<GameController, engine::Behaviour>("GameController");
    engine::registerType<tractorSelection, engine::Behaviour>("tractorSelection");
    engine::registerType<backBodyDetach, engine::Behaviour>("backBodyDetach");
}

} // namespace game
