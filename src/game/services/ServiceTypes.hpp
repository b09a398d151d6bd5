#pragma once

namespace game {

// Registers the service classes for scene files and calls by name; the engine's own types
// (engine::registerEngineTypes) come first.
void registerServiceTypes();

} // namespace game
