#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An image in memory: RGBA, 8 bits a channel, rows from the top. Textures are shared assets made
// by the game's own recipes; the window uploads them when it draws.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4
    // Bumped on every change so the window knows to upload again.
    std::uint64_t revision = 0;
};

} // namespace engine
