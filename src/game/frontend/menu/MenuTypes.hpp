#pragma once

namespace game {

// Registers the main menu's behaviours.
void registerMenuTypes();

} // namespace game
