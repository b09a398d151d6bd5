#pragma once

#include "engine/core/Math.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the window samples a texture: smooth for painted surfaces, nearest for the blocky labels.
enum class TextureFilter { Linear, Nearest };

// Which way a two-colour recipe runs. Horizontal: the first colour at the left column (for
// stripes: bands stacked from the top row). Vertical: the first colour at the top row (for
// stripes: bands side by side from the left column).
enum class TextureDirection { Horizontal, Vertical };

// The shapes of an icon in its unit square (x right, y down, (0, 0) the top-left corner): filled
// polygons, discs (x, y, radius), rings (x, y, radius, width) and thick lines (two ends and a
// width). Where shapes meet, the icon is simply covered.
struct IconShapes {
    struct Line {
        Vec2 from{0, 0};
        Vec2 to{0, 0};
        float width = 0;
    };
    std::vector<std::vector<Vec2>> polygons;
    std::vector<glm::vec3> discs;
    std::vector<glm::vec4> rings;
    std::vector<Line> lines;
};

// An image in memory: RGBA, 8 bits a channel, rows from the top. Textures are shared assets made
// by the game's own recipes; the window uploads them when it draws. Texture coordinates (0, 0)
// are the top-left pixel, so rows upload in the order they are stored.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4
    // Bumped on every change so the window knows to upload again.
    std::uint64_t revision = 0;
    TextureFilter filter = TextureFilter::Linear;

    // The largest side a recipe may ask for; beyond it a texture is a mistake, not a picture.
    static constexpr int maxSize = 4096;
    // Names what the recipes paint: bumped with any change to their pixels, so that textures an
    // older game kept on disk are painted again.
    static constexpr std::uint32_t recipeVersion = 1;

    // The recipes. Sizes are 1 to maxSize on each side and cells and stripes at least 1 pixel;
    // anything else throws std::invalid_argument. Colours are clamped to 0..1 when stored.
    static std::shared_ptr<Texture> solid(int width, int height, Color color);
    // Squares of `cell` pixels, the first colour at the top-left.
    static std::shared_ptr<Texture> checker(int width, int height, Color first, Color second,
                                            int cell);
    static std::shared_ptr<Texture> stripes(int width, int height, Color first, Color second,
                                            int stripeWidth, TextureDirection direction);
    // Smooth value noise between the two colours: random values on a grid of `cell` pixels,
    // blended between grid points. The same seed gives the same image on every platform, and
    // the image tiles seamlessly when `cell` divides both sides.
    static std::shared_ptr<Texture> noise(int width, int height, Color first, Color second,
                                          std::uint64_t seed, int cell);
    // From the first colour at one edge to the second at the opposite edge.
    static std::shared_ptr<Texture> gradient(int width, int height, Color first, Color second,
                                             TextureDirection direction);
    // Text in a blocky 5 x 7 pixel font, each font pixel `scale` pixels wide, with `padding`
    // pixels of background around it; '\n' starts a new line. The size follows from the text
    // (at least 1 x 1). Letters show in capitals; characters the font lacks (any beyond ASCII
    // among them, each once) show as '?'.
    // Sampled nearest, so the blocks stay sharp. Scale 1 to 16, padding 0 to 64.
    static std::shared_ptr<Texture> label(std::string_view text, Color ink, Color background,
                                          int scale = 1, int padding = 1);

    // The shapes in the ink colour on transparency, edges smoothed (16 samples a pixel).
    static std::shared_ptr<Texture> icon(int width, int height, Color ink,
                                         const IconShapes& shapes);

    // Outside the image: transparent black on reading; writes there are ignored. Each write
    // (a pixel, a fill) bumps the revision once.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    void fill(Color color);
};

} // namespace engine
