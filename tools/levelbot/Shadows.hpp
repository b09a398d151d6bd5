#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The cultivation level's farmyard in the sun, each view pictured with the sun's shadows and
// again with them switched off: the tractor where it waits ("yard", "yard-flat") and in front
// of the implement shed after a short drive ("shed", "shed-flat").
Script shadows(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

} // namespace levelbot
