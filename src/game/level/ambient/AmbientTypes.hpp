#pragma once

namespace game {

// Registers the walkers and the village's objects with the reflection registry.
void registerAmbientTypes();

} // namespace game
