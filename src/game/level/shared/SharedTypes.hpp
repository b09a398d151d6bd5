#pragma once

namespace game {

// Defines the game's tags and registers the behaviours every scene shares: the click sound and
// music, and the screen fade.
void registerSharedTypes();

} // namespace game
