#pragma once

#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The promotion panels from the launch scene: the back key opens the quit pop-up, whose carousel
// slides on while the menu loads behind it; No closes it; the more-games grid opens (as a
// screen's more-games button would), a game's slot opens its store page and the cross closes
// the grid. `picture` is told the moments worth a picture ("quit-popup-splash",
// "quit-popup-carousel", "more-games").
Script promo(std::function<void(const std::string&)> picture = {});

} // namespace levelbot
