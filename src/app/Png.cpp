/*
 * Checks that the buffer fits the image's size, then hands it to libpng's simplified writer and
 * turns a failure into an exception.
 */
#include "app/Png.hpp"

#include <png.h>
#include <stdexcept>
#include <string>

namespace app {

void writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // Widened before multiplying, so large sizes do not overflow int; 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::runtime_error(file.string() + ": " + std::to_string(rgba.size()) +
                                 " bytes are not an RGBA image of " + std::to_string(width) +
                                 " x " + std::to_string(height) + " pixels");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The positive row stride tells libpng that the first row is the top one.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), width * 4, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error(file.string() + ": cannot write the PNG file (" + why + ")");
    }
}

} // namespace app
