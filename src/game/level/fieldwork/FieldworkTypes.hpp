#pragma once

namespace game {

// Registers the field-work behaviours with the reflection registry.
void registerFieldworkTypes();

} // namespace game
