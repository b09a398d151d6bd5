#pragma once

namespace game {

// Registers the crop, level and control screens' behaviours.
void registerSelectionTypes();

} // namespace game
