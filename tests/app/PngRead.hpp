/*
 * Reads a PNG file through libpng's simplified API into packed 8-bit RGBA so that tests can
 * compare or sample its pixels; a failure in either libpng step returns an empty Image.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <png.h>
#include <vector>

namespace apptest {

// An RGBA image read back from a PNG file; empty when it cannot be read.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top

    bool empty() const { return rgba.empty(); }
    // at(2, 1) in an image 3 wide starts at byte (1 * 3 + 2) * 4 = 20. Both coordinates must lie
    // inside the image.
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

inline Image readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Image out;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return out;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // Row stride 0 asks for rows without padding, which at() relies on.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return out;
}

} // namespace apptest
