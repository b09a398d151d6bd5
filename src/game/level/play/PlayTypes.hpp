#pragma once

namespace game {

// Registers the level HUD behaviours.
void registerPlayTypes();

} // namespace game
