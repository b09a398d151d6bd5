#pragma once

namespace game {

// Registers every game behaviour class with reflection and defines the game's tags. Call after
// engine::registerEngineModules.
void registerGameTypes();

} // namespace game
