#pragma once

namespace game {

// Registers the hired corn pickers with the reflection registry.
void registerPickerTypes();

} // namespace game
