#pragma once

#include <array>
#include <cstdint>

namespace engine::pixelfont {

inline constexpr int glyphWidth = 5;
inline constexpr int glyphHeight = 7;

// One row per entry from the top; bit 4 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, glyphHeight>;

// The glyph of a character: capitals, digits and common punctuation; lower-case letters give
// their capitals and anything else gives '?'.
const Glyph& glyph(char c);

} // namespace engine::pixelfont
