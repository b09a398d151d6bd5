/*
 * Enters the walker and the village checker in the type registry, each under its class name with
 * engine::Behaviour as base.
 */
#include "game/level/ambient/AmbientTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/ambient/PatrolBehavior.hpp"
#include "game/level/ambient/villObjChecker.hpp"

namespace game {

void registerAmbientTypes() {
    engine::registerType<PatrolBehavior, engine::Behaviour>("PatrolBehavior");
    engine::registerType<villObjChecker, engine::Behaviour>("villObjChecker");
}

} // namespace game
