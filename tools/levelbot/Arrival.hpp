#pragma once

namespace engine {
class Engine;
}

namespace levelbot {

// The stored choices of a player who came to a level through the menus: sound on, the first
// coins, the red tractor, wheat, the "Buttons" control mode and that level (0 for level 1), the
// levels unlocked up to it, and the on-screen driving controls.
void arriveFromMenus(engine::Engine& engine, int currentLevel);

} // namespace levelbot
