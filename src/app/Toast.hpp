#pragma once

#include "engine/ui/DrawList.hpp"

#include <string_view>
#include <vector>

namespace app {

class TextCache;

// A phone's toast over everything: white text on a dark box, centred near the bottom of the
// screen, at most four fifths of its width (longer texts wrap).
void appendToast(std::vector<engine::ui::DrawItem>& items, std::string_view text, int width,
                 int height, TextCache& textCache);

} // namespace app
