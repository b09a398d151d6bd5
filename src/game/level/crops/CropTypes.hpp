#pragma once

namespace game {

// Registers the crop scenery behaviours and the texture flip-book with the reflection registry.
void registerCropTypes();

} // namespace game
