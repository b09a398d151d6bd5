/*
 * Adds the GamePlayUI behaviour to the type registry under its class name.
 */
#include "game/level/play/PlayTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/play/GamePlayUI.hpp"

namespace game {

void registerPlayTypes() {
    engine::registerType<GamePlayUI, engine::Behaviour>("GamePlayUI");
}

} // namespace game
