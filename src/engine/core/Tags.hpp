#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fixed list of object tags. "Untagged" is always known; the game defines the rest once at
// start. Tags are compared exactly (case-sensitive).
namespace tags {
inline constexpr std::string_view untagged = "Untagged";
void define(const std::vector<std::string>& list);
bool isKnown(std::string_view tag);
const std::vector<std::string>& all();
} // namespace tags

} // namespace engine
