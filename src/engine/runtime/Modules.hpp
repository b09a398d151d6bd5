#pragma once

namespace engine {

class Assets;

// Registers every engine component class with reflection (once per process) and every engine
// asset loader with the given assets. The game and the tests call this before loading scenes.
void registerEngineModules(Assets& assets);

} // namespace engine
