#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The whole game as a new player plays it from the launch scene: the menus into the level
// screen, every level in wheat in its order, each played to its complete panel and left by its
// Next (level 8 in its two scenes), level 9's Next on the crop screen with corn unlocked, then
// corn and its levels through the corn-picking level 8. At each level's end it checks the
// reward on the panel paid and the crop's unlock counter raised. `picture` is told the levels'
// own moments and "<crop>-<level>-paid" once its reward is checked, each named after its crop and
// level ("wheat-3-buy-dialog"), and the crop and level screens as corn is chosen ("corn-crop",
// "corn-levels").
Script everyLevel(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

} // namespace levelbot
