#pragma once

namespace game {

// Registers the countdown, finish and visit-text behaviours with the reflection registry.
void registerLevelEndTypes();

} // namespace game
