#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

// Saves RGBA pixels (8 bits a channel, rows from the top) as a PNG file. Throws
// std::runtime_error naming the file when the size does not match the pixels or the file cannot
// be written.
void writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba);

} // namespace app
