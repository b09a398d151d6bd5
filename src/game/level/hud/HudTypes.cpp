/*
 * Makes GamePlayUI known to the engine by name, with Behaviour as base.
 */
#include "game/level/hud/HudTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/hud/GamePlayUI.hpp"

namespace game {

void registerHudTypes() {
    engine::registerType<GamePlayUI, engine::Behaviour>("GamePlayUI");
}

} // namespace game
