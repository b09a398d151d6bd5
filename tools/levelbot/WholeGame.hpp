#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// A new player's first session from the launch scene: the splash, the main menu and its settings
// (the language switched to Hindi and back), the garage (browsing, the green tractor too dear
// for the first coins, the free-coins video, then buying and choosing it), wheat, level 1 and
// the button controls, to the level running after its loading bar. `picture` is told the
// screens worth a picture ("menu", "settings", "garage", "shop", "crop", "levels", "controls",
// "loading").
Script firstSession(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

// A player who has finished level 1: from the launch through the menus into level 2, played
// through; Next leads to the level screen with level 3 open; level 2 again, and Menu from its
// pause panel back to the main menu.
Script secondSession(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

} // namespace levelbot
