#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// A new player's first session from the launch scene: the splash, the main menu and its settings
// (the language switched to Hindi, then to the player's: an index of the settings' list), the
// garage (browsing, the green tractor too dear
// for the first coins, the free-coins video, then buying and choosing it), wheat, level 1 and
// the button controls, to the level running after its loading bar. `picture` is told the
// screens worth a picture ("settings", "menu", "garage", "shop", "crop", "levels", "controls",
// and "loading" when a frame shows the bar partly filled).
Script firstSession(DrivingBot& bot, std::function<void(const std::string&)> picture = {},
                    int language = 0);

// The first session's screens and pictures for a player who has finished level 1, into level 2.
Script everyScreen(DrivingBot& bot, std::function<void(const std::string&)> picture = {},
                   int language = 0);

// A player who has finished level 1: from the launch through the menus into level 2, played
// through; Next leads to the level screen with level 3 open; level 2 again, and Menu from its
// pause panel back to the main menu.
Script secondSession(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

} // namespace levelbot
