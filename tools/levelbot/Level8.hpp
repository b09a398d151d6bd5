#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

using Pictures = std::function<void(const std::string&)>;

// Level 8 in wheat from the harvester scene, "12Level8Harvester": the harvester handed over, the
// header lowered, the wheat cut to 100 % in lanes, the harvester driven back to the yard; then,
// after the hop, `level8Load`. Pictures: "harvesting", "harvested".
Script level8Wheat(DrivingBot& bot, Pictures picture = {});

// The harvester scene alone, up to the harvester driven into the armed finish: from there the
// level hops to the load-wheat scene or, once the crop has been loaded twice, completes.
Script level8Harvest(DrivingBot& bot, Pictures picture = {});

// The load-wheat scene, "13Level8LoadWheat", from its start: the trolley hitched in the shed,
// loaded at the heap in the field, stored at the barn, unhitched in the shed, the tractor
// parked, to the complete panel. Pictures: "trolley-loaded", "load-complete".
Script level8Load(DrivingBot& bot, Pictures picture = {});

// The corn-picking level, "12Level8Harvester" in corn, from its start: the first dialog, a
// picker hired with coins and one with a video, the floating camera stepped round and its tour
// started, then the countdown runs out to the complete panel. Pictures: "pickers".
Script level8Corn(DrivingBot& bot, Pictures picture = {});

// The sell level, "14Level9SellWheat", from its start in either crop: the trolley hitched,
// loaded at the granary, sold at the village shop, unhitched in the shed, the tractor parked,
// to the complete panel. Pictures: "village-shop", "sold".
Script level9(DrivingBot& bot, Pictures picture = {});

// The same sessions from the window or the headless bot, which arrive with wheat chosen: the
// corn ones choose corn first and open their scene again.
Script level8CornChosen(DrivingBot& bot, Pictures picture = {});
Script level9CornChosen(DrivingBot& bot, Pictures picture = {});

} // namespace levelbot
