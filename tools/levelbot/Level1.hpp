#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// Level 1, refuel: from the intro to the fuel station, buys the fuel (with a video first when
// the coins are short), waits for the tank and parks in the garage; pictures "fuel-dialog" and
// "complete".
Script level1(DrivingBot& bot, std::function<void(const std::string&)> picture);

// Level 1 given up at the station: Back, the notice, then Give up; ends on the fail panel.
Script level1GiveUp(DrivingBot& bot, std::function<void(const std::string&)> picture);

} // namespace levelbot
