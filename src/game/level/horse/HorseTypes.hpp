#pragma once

namespace game {

// Registers the horse levels' behaviours with the reflection registry.
void registerHorseTypes();

} // namespace game
