#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The start of a tractor level whose implement waits in the shed, played on `s`: the first
// dialog, the engine, the drive into the implement, and the swap until `rig` shows.
void driveToTheImplement(Script& s, DrivingBot& bot, const std::string& rig);

// The cultivation level, "6Level2Cultivator", played from its start as a player does with the
// on-screen controls: the first dialog, the engine, the drive to the cultivator in the shed,
// the field ploughed in laps, the cultivator left in the shed and the tractor parked in the
// garage, to the complete panel. `picture` is told the moments worth a picture ("field-half",
// "complete").
Script level2(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

// The same level at dusk with the tractor's headlights switched by the HUD button through low
// beam ("low-beam"), high beam ("high-beam") and off ("lights-off").
Script level2Headlights(std::function<void(const std::string&)> picture = {});

} // namespace levelbot
