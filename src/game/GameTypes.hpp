#pragma once

namespace game {

// Registers every class the game's scenes use beyond the engine's (the game's behaviours and the
// packages' components), defines the game's tags and connects the packages to the game. Call
// after engine::registerEngineModules.
void registerGameTypes();

} // namespace game
