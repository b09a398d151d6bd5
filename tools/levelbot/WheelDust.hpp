#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The cultivation level's plain tractor driven briskly up the gravel yard towards the farm road,
// with its picture ("wheel-dust") taken on the move, the dust trailing behind its rear wheels.
Script wheelDust(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

} // namespace levelbot
