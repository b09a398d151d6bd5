/*
 * Enters the two horse behaviours in the type registry, each as an engine::Behaviour under a
 * string equal to its class name.
 */
#include "game/level/horse/HorseTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/horse/horseAnimations.hpp"
#include "game/level/horse/horseControlChecker.hpp"

namespace game {

void registerHorseTypes() {
    engine::registerType<horseAnimations, engine::Behaviour>("horseAnimations");
    engine::registerType<horseControlChecker, engine::Behaviour>("horseControlChecker");
}

} // namespace game
