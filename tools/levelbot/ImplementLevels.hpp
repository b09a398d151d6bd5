#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The towed-implement levels from the intro to the complete panel: hitch the implement in the
// shed, work the whole field (level 5 fills its tank at the water point first), leave the
// implement in the shed and park in the garage. Pictures: the work's telling moment ("dust",
// "tank-filling", "mist") and "complete".
Script level4(DrivingBot& bot, std::function<void(const std::string&)> picture);
Script level5(DrivingBot& bot, std::function<void(const std::string&)> picture);
Script level7(DrivingBot& bot, std::function<void(const std::string&)> picture);

} // namespace levelbot
