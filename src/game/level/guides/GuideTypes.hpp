#pragma once

namespace game {

// Registers the guidance-arrow behaviours with the reflection registry.
void registerGuideTypes();

} // namespace game
