#pragma once

namespace game {

// Registers the house-selection demo's classes.
void registerDemoTypes();

} // namespace game
