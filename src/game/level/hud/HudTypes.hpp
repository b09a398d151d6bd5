#pragma once

namespace game {

// Registers the level HUD behaviours.
void registerHudTypes();

} // namespace game
