#pragma once

namespace game {

// Registers the harvest and unloading behaviours with the reflection registry.
void registerHarvestTypes();

} // namespace game
