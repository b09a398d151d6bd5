#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The cultivation level's plain tractor thrown into a handbrake turn across the farmyard at
// speed, as a player does for fun, then brought to a stand beside its tyre tracks ("skid-marks").
Script hardTurn(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

} // namespace levelbot
