#pragma once

#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The house-selection demo played with the mouse: the pointer glides to a house and clicks it,
// a second house, the wheel zooms in, the pointer rests at the right edge to move the view, a
// right click clears, and the day switch turns night. `picture` is told the moments worth a
// picture ("demo-day", "demo-night").
Script demo(std::function<void(const std::string&)> picture = {});

} // namespace levelbot
