#pragma once

namespace game {

// Registers the implement attach, detach and raise behaviours with the reflection registry.
void registerImplementTypes();

} // namespace game
