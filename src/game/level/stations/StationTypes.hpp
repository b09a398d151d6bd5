#pragma once

namespace game {

// Registers the fuel and water station behaviours with the reflection registry.
void registerStationTypes();

} // namespace game
