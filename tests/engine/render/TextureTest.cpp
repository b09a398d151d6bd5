/*
 * Checks textures painted by code, read from YAML recipes, loaded as assets and kept in a disk
 * cache. The painters are tested first, on chosen pixels or whole rows; recipes are then compared
 * byte for byte with the same painter called directly, so the two ways cannot drift apart. Icons
 * are also held against a second, plain implementation in this file, sampledAlpha(). The asset
 * tests go from a fixture file through registerRenderAssets() and Assets::get(), and the cache
 * test uses new Assets on one shared folder to stand for separate runs.
 */
#include "engine/render/Texture.hpp"

#include "RenderFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/storage/DiskCache.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using engine::Color;
using engine::Texture;
using engine::TextureDirection;
using testing::HasSubstr;

namespace {

using namespace rendertest::colors;
using rendertest::fixtures;

// Runs the recipe parser on the text and returns the message of the error it raises. The name
// t.yaml is passed in because messages open with the file name and line.
std::string errorOf(const std::string& text) {
    return rendertest::sceneErrorOf([&] { engine::parseTextureRecipe(text, "t.yaml"); });
}

// Rows of the image as '#' (the ink colour) and '.', for reading labels.
std::vector<std::string> picture(const Texture& t, const Color& ink) {
    // The comparison is exact, so a pixel blended between ink and background would read as '.'.
    // That suits labels, which are made of hard blocks.
    std::vector<std::string> rows;
    for (int y = 0; y < t.height; ++y) {
        std::string row;
        for (int x = 0; x < t.width; ++x) {
            row += t.pixel(x, y) == ink ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(TextureTest, RecipesPaintTheirPatterns) {
    auto solid = Texture::solid(3, 2, {0.5f, 2, -1, 1});
    // Four bytes for each pixel, red, green, blue and alpha, without padding between rows.
    EXPECT_EQ(solid->pixels.size(), 3u * 2u * 4u);
    // 0.5 * 255 is 127.5, which rounds up to 128; cutting off the fraction would give 127.
    EXPECT_EQ(solid->pixels[0], 128); // rounded
    EXPECT_EQ(solid->pixels[1], 255); // clamped
    EXPECT_EQ(solid->pixels[2], 0);

    // Cells are two pixels wide and the colour follows the sum of the cell's column and row. Pixel
    // (2, 0) lies in cell (1, 0), an odd sum, so it is blue; (2, 2) lies in cell (1, 1), an even
    // sum, so it is red again.
    auto checker = Texture::checker(8, 4, red, blue, 2);
    EXPECT_EQ(checker->width, 8);
    EXPECT_EQ(checker->height, 4);
    EXPECT_EQ(checker->pixel(0, 0), red);
    EXPECT_EQ(checker->pixel(1, 1), red);
    EXPECT_EQ(checker->pixel(2, 0), blue);
    EXPECT_EQ(checker->pixel(0, 2), blue);
    EXPECT_EQ(checker->pixel(2, 2), red);

    // Horizontal stripes are bands stacked from the top; vertical ones run side by side.
    auto bands = Texture::stripes(4, 6, red, blue, 3, TextureDirection::Horizontal);
    // With bands of three pixels, row 2 is the last of the first band and row 3 the first of the
    // next.
    EXPECT_EQ(bands->pixel(3, 2), red);
    EXPECT_EQ(bands->pixel(0, 3), blue);
    auto columns = Texture::stripes(4, 6, red, blue, 1, TextureDirection::Vertical);
    EXPECT_EQ(columns->pixel(0, 5), red);
    EXPECT_EQ(columns->pixel(1, 0), blue);

    // A gradient reaches both colours exactly at its two edges.
    auto across = Texture::gradient(5, 2, red, blue, TextureDirection::Horizontal);
    EXPECT_EQ(across->pixel(0, 1), red);
    EXPECT_EQ(across->pixel(4, 0), blue);
    // The middle of five pixels is 2 / 4 of the way across, so red and blue are both 127.5 before
    // rounding and 128 after it.
    EXPECT_EQ(across->pixel(2, 0), (Color{128 / 255.0f, 0, 128 / 255.0f, 1}));
    auto down = Texture::gradient(2, 3, white, clear, TextureDirection::Vertical);
    EXPECT_EQ(down->pixel(1, 0), white);
    EXPECT_EQ(down->pixel(1, 2), clear);
    // A side of one pixel has no distance to divide by, and the first colour is what must come
    // out.
    EXPECT_EQ(Texture::gradient(1, 1, red, blue, TextureDirection::Vertical)->pixel(0, 0), red);
}

TEST(TextureTest, NoiseIsDeterministicSmoothAndTiles) {
    // The two equal calls show that the seed and sizes alone decide the picture; the third differs
    // in its seed.
    auto a = Texture::noise(32, 16, red, blue, 42, 8);
    auto b = Texture::noise(32, 16, red, blue, 42, 8);
    auto other = Texture::noise(32, 16, red, blue, 43, 8);
    EXPECT_EQ(a->pixels, b->pixels);
    EXPECT_NE(a->pixels, other->pixels);
    int largestStep = 0;
    for (int y = 0; y < a->height; ++y) {
        for (int x = 0; x < a->width; ++x) {
            Color c = a->pixel(x, y);
            // Red and blue mix in shares that add up to one. Each channel is rounded to a byte
            // separately, hence the small tolerance.
            EXPECT_NEAR(c.r + c.b, 1, 2.0f / 255) << "between the two colours";
            // Wrapping round: the right edge leads on into the left one.
            Color next = a->pixel((x + 1) % a->width, y);
            // At x = 31 the neighbour is column 0, so the seam is held to the same limit as the
            // steps inside the picture.
            largestStep = std::max(largestStep, std::abs(int(c.r * 255) - int(next.r * 255)));
        }
    }
    EXPECT_LT(largestStep, 100) << "no seams or jumps";
}

TEST(TextureTest, LabelsSpellTheirTextInBlocks) {
    // Scale 1 and padding 1. The H fills columns 1 to 5, column 6 is the gap, and the i has
    // columns 7 to 11, of which its strokes use the middle three.
    auto label = Texture::label("Hi", white, clear, 1, 1);
    // Two 5 x 7 glyphs with one blank column between them, one pixel of padding round.
    EXPECT_EQ(label->width, 5 + 1 + 5 + 2);
    EXPECT_EQ(label->height, 7 + 2);
    EXPECT_EQ(label->filter, engine::TextureFilter::Nearest);
    EXPECT_THAT(picture(*label, white), testing::ElementsAre(".............", //
                                                             ".#...#..###..", //
                                                             ".#...#...#...", //
                                                             ".#...#...#...", //
                                                             ".#####...#...", //
                                                             ".#...#...#...", //
                                                             ".#...#...#...", //
                                                             ".#...#..###..", //
                                                             "............."));

    // Each glyph takes 6 x 8 pixels with its gap, and the last gap in either direction is dropped.
    // The longest line has two glyphs, so the width is (2 * 6 - 1) * 2 = 22, and two lines make (2
    // * 8 - 1) * 2 = 30 high.
    auto big = Texture::label("A\nBC", red, white, 2, 0);
    EXPECT_EQ(big->width, (2 * 6 - 1) * 2);
    EXPECT_EQ(big->height, (2 * 8 - 1) * 2);
    EXPECT_EQ(big->pixel(2, 0), red); // the top of the A, doubled
    // Pixels (2, 0) to (3, 1) are one font dot at scale 2, so both checked corners must have the
    // ink.
    EXPECT_EQ(big->pixel(3, 1), red);
    EXPECT_EQ(big->pixel(0, 0), white);

    // Characters the font lacks read as '?'; an empty label is still a picture.
    EXPECT_EQ(Texture::label("~", white, clear)->pixels, Texture::label("?", white, clear)->pixels);
    // Each of these characters takes three bytes in UTF-8, so a painter that went by bytes would
    // draw nine marks and not three.
    EXPECT_EQ(Texture::label("\u0916\u0947\u0924", white, clear)->pixels,
              Texture::label("???", white, clear)->pixels)
        << "one mark for each character, not for each byte";
    // Without text or padding the width would come to nothing, and a texture needs a side of at
    // least 1.
    EXPECT_EQ(Texture::label("", white, clear, 1, 0)->width, 1);
}

TEST(TextureTest, BadArgumentsAreRefusedAndChangesCounted) {
    EXPECT_THROW(Texture::solid(0, 4, red), std::invalid_argument);
    EXPECT_THROW(Texture::solid(4, Texture::maxSize + 1, red), std::invalid_argument);
    EXPECT_THROW(Texture::checker(4, 4, red, blue, 0), std::invalid_argument);
    EXPECT_THROW(Texture::label("x", red, blue, 0), std::invalid_argument);
    // 1000 glyphs need at least 1000 * 6 - 1 = 5999 columns, so here the length of the text is
    // refused and not a number passed in.
    EXPECT_THROW(Texture::label(std::string(1000, 'x'), red, blue), std::invalid_argument);

    auto t = Texture::solid(2, 2, red);
    // The revision tells that the pixels have changed. It has to grow for a real change and stay
    // put for a call that did nothing.
    std::uint64_t before = t->revision;
    t->setPixel(1, 1, blue);
    EXPECT_EQ(t->revision, before + 1);
    EXPECT_EQ(t->pixel(1, 1), blue);
    t->setPixel(5, 5, blue); // outside: nothing happens
    EXPECT_EQ(t->revision, before + 1);
    // Filling counts as one change, not one for each of the four pixels.
    t->fill(white);
    EXPECT_EQ(t->revision, before + 2);
    EXPECT_EQ(t->pixel(0, 0), white);
    // Reading outside the picture gives the clear colour and does not fail.
    EXPECT_EQ(t->pixel(-1, 0), clear);
}

// Shapes cover what they enclose in the ink, the rest stays clear, and edges are in between.
TEST(TextureTest, IconsPaintTheirShapesWithSmoothEdges) {
    // Shapes are given in fractions of the picture, so in 20 x 20 a pixel is 0.05 wide and pixel
    // (1, 1) has its middle at (0.075, 0.075).
    auto icon = engine::parseTextureRecipe("recipe: icon\nsize: [20, 20]\ncolor: [1, 1, 1]\n"
                                           "polygons: [[[0, 0], [0.5, 0], [0, 0.5]]]\n"
                                           "discs: [[0.75, 0.25, 0.2]]\n"
                                           "rings: [[0.25, 0.75, 0.2, 0.1]]\n"
                                           "lines: [[0.6, 0.9, 0.9, 0.9, 0.1]]\n",
                                           "t.yaml");
    EXPECT_EQ(icon->pixel(1, 1), white) << "inside the triangle";
    // The long side is the line x + y = 0.5, and this pixel's middle adds up to 0.95.
    EXPECT_EQ(icon->pixel(9, 9).a, 0) << "past its long side";
    EXPECT_EQ(icon->pixel(15, 5), white) << "the disc's middle";
    // The ring covers distances from 0.15 to 0.25 around (0.25, 0.75). This pixel's middle is
    // about 0.04 away, and that of pixel (5, 11) below about 0.18.
    EXPECT_EQ(icon->pixel(5, 15).a, 0) << "the ring's hole";
    EXPECT_EQ(icon->pixel(5, 11), white) << "on the ring";
    // A width of 0.1 around y = 0.9 reaches from 0.85 to 0.95, and row 17 starts at 0.85.
    EXPECT_EQ(icon->pixel(15, 17), white) << "on the line";
    EXPECT_EQ(icon->pixel(15, 13).a, 0) << "above it";
    int edges = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Alpha well away from both 0 and 1 marks a pixel that a shape covers in part.
            float a = icon->pixel(x, y).a;
            edges += a > 0.05f && a < 0.95f ? 1 : 0;
        }
    }
    EXPECT_GT(edges, 10) << "edges are blended, not stepped";
}

// Each pixel's 16 samples tested against every shape, as an icon is defined; the painter may
// settle whole blocks and pixels without them, but never to another result.
int sampledAlpha(const engine::IconShapes& shapes, int x, int y, int width, int height) {
    // True if at least one shape holds the point. It stops at the first hit, so overlapping shapes
    // do not count a sample twice.
    auto covers = [&](engine::Vec2 p) {
        for (const auto& points : shapes.polygons) {
            bool inside = false;
            // Even-odd rule: each edge crossed to the right of the point flips inside. j trails i
            // by one corner and starts at the last, which brings in the edge that closes the
            // outline.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                engine::Vec2 a = points[i];
                engine::Vec2 b = points[j];
                // Exactly one end must lie below the point. That keeps a corner shared by two
                // edges from counting twice, and it rules out level edges, for which the division
                // in the next condition would be by zero.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            if (inside) {
                return true;
            }
        }
        for (const auto& d : shapes.discs) {
            if (glm::length(p - engine::Vec2(d.x, d.y)) <= d.z) {
                return true;
            }
        }
        for (const auto& r : shapes.rings) {
            // The third number is the radius of the ring's middle line and the fourth its full
            // width, so half of it lies on either side.
            if (std::abs(glm::length(p - engine::Vec2(r.x, r.y)) - r.z) <= r.w / 2) {
                return true;
            }
        }
        for (const auto& l : shapes.lines) {
            engine::Vec2 ab = l.to - l.from;
            // t is the nearest place on the line, with 0 at its start and 1 at its end. Clamping
            // it makes the ends round. The two ends must differ, or the divisor is zero.
            float t = std::clamp(glm::dot(p - l.from, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            if (glm::length(p - (l.from + ab * t)) <= l.width / 2) {
                return true;
            }
        }
        return false;
    };
    int hits = 0;
    // Samples sit in the middle of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875 of the pixel,
    // and are then divided by the picture's size to match the shapes' fractions.
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            hits += covers({(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4) /
                                static_cast<float>(width),
                            (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4) /
                                static_cast<float>(height)})
                        ? 1
                        : 0;
        }
    }
    // Adding 0.5 before the cast rounds to the nearest byte: 8 hits of 16 give 127.5 and so 128, 4
    // hits give 63.75 and so 64.
    return static_cast<int>(static_cast<float>(hits) / 16 * 255.0f + 0.5);
}

TEST(TextureTest, IconsAreWhatSamplingEveryPixelGives) {
    engine::IconShapes shapes;
    // A concave outline over many blocks, a sliver, a wide ring around a disc, and a slanted line.
    shapes.polygons = {{{0.05f, 0.05f}, {0.6f, 0.1f}, {0.3f, 0.3f}, {0.55f, 0.55f}, {0.1f, 0.5f}},
                       {{0.7f, 0.02f}, {0.98f, 0.03f}, {0.7f, 0.04f}}};
    shapes.discs = {{0.7f, 0.7f, 0.08f}};
    shapes.rings = {{0.7f, 0.7f, 0.2f, 0.12f}};
    shapes.lines = {{{0.1f, 0.95f}, {0.95f, 0.35f}, 0.07f}};
    // The second size is neither square nor even. In its 21 rows the sliver, 0.02 high at most, is
    // less than half a pixel tall, so only some samples can meet it.
    for (auto [width, height] : {std::pair(64, 64), std::pair(37, 21)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        auto icon = Texture::icon(width, height, white, shapes);
        int differing = 0;
        int edges = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int alpha = sampledAlpha(shapes, x, y, width, height);
                edges += alpha > 0 && alpha < 255 ? 1 : 0;
                // Every fourth byte is alpha: for x = 2, y = 1 and a width of 37 it is byte (37 +
                // 2) * 4 + 3 = 159. Colour is left out, since the shapes decide coverage alone.
                differing +=
                    icon->pixels[(static_cast<std::size_t>(y * width + x)) * 4 + 3] != alpha ? 1
                                                                                             : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // Guards the comparison itself: without many partly covered pixels, agreement would say
        // little about the sampling.
        EXPECT_GT(edges, 50);
    }
}

TEST(TextureTest, RecipeFilesMakeTheSameTexturesAsCode) {
    // Colours may be written as hex text or as a list, and a list of three numbers means full
    // alpha.
    auto checker = engine::parseTextureRecipe(
        "recipe: checker\nsize: [16, 8]\ncolors: ['#ff0000', [0, 0, 1]]\ncell: 4\n", "t.yaml");
    EXPECT_EQ(checker->pixels, Texture::checker(16, 8, red, blue, 4)->pixels);

    // The recipe names no cell, so this also pins down the default of 8 that the call below spells
    // out.
    auto noise = engine::parseTextureRecipe(
        "recipe: noise\nsize: [8, 8]\ncolors: [[1, 0, 0], [0, 0, 1]]\nseed: 9\nfilter: nearest\n",
        "t.yaml");
    EXPECT_EQ(noise->pixels, Texture::noise(8, 8, red, blue, 9, 8)->pixels);
    EXPECT_EQ(noise->filter, engine::TextureFilter::Nearest);

    // Eight hex digits carry alpha in the last two. Padding is not given, and the result must
    // equal a label with padding 1.
    auto label = engine::parseTextureRecipe(
        "recipe: label\ntext: FUEL\ncolors: ['#ffffff', '#00000000']\nscale: 3\n", "t.yaml");
    EXPECT_EQ(label->pixels, Texture::label("FUEL", white, clear, 3, 1)->pixels);

    auto gradient = engine::parseTextureRecipe(
        "recipe: gradient\nsize: [1, 4]\ncolors: ['#ffffff', '#0000ff']\ndirection: vertical\n",
        "t.yaml");
    EXPECT_EQ(gradient->pixels,
              Texture::gradient(1, 4, white, blue, TextureDirection::Vertical)->pixels);
}

TEST(TextureTest, RecipeFileErrorsNameTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"size: [4, 4]\n", "t.yaml:1: missing key 'recipe'"},
        {"size: [4, 4]\nrecipe: plaid\n",
         "t.yaml:2: unknown recipe 'plaid'; expected one of solid, "
         "checker, stripes, noise, gradient, icon, label"},
        {"recipe: solid\ncolor: [1, 0, 0]\n", "t.yaml:1: missing key 'size'"},
        {"recipe: solid\nsize: [4, 0]\ncolor: [1, 0, 0]\n", "t.yaml:2: expected sides from 1 to"},
        {"recipe: solid\nsize: [4]\ncolor: [1, 0, 0]\n", "t.yaml:2: expected the size as"},
        {"recipe: solid\nsize: [4, 4]\ncolor: red\n", "t.yaml:3: expected a colour"},
        {"recipe: solid\nsize: [4, 4]\ncolor: [1, 0, 0]\ncell: 2\n",
         "t.yaml:4: unknown key 'cell'; expected one of recipe, filter, size, color"},
        {"recipe: checker\nsize: [4, 4]\ncolors: [[1, 0, 0]]\n", "t.yaml:3: expected two colours"},
        {"recipe: checker\nsize: [4, 4]\ncolors: [[1, 0, 0], [0, 1, 0]]\ncell: -2\n",
         "t.yaml:4: expected cell from 1 to"},
        {"recipe: stripes\nsize: [4, 4]\ncolors: [[1, 0, 0], [0, 1, 0]]\ndirection: up\n",
         "t.yaml:4: expected one of horizontal, vertical, not 'up'"},
        {"recipe: label\ntext: hello\ncolors: [[1, 0, 0], [0, 1, 0]]\nfilter: blurry\n",
         "t.yaml:4: expected one of linear, nearest"},
        {"recipe: label\ntext: '" + std::string(800, 'W') + "'\ncolors: [[1, 0, 0], [0, 1, 0]]\n",
         "t.yaml:2: the label"},
        {"recipe: icon\nsize: [8, 8]\ncolor: [1, 1, 1]\nrings: [[0.5, 0.5, 0.4]]\n",
         "t.yaml:4: expected a ring as [x, y, radius, width]"},
        {"recipe: icon\nsize: [8, 8]\ncolor: [1, 1, 1]\nlines: [[0, 0, 1, 1, 0.1], [0, 0]]\n",
         "t.yaml:4: expected a line as [x0, y0, x1, y1, width]"},
        {"recipe: solid\nsize: [4, 4\n", "t.yaml:"},
        {"- recipe\n- solid\n", "t.yaml:1: expected a map"},
        {"recipe: solid\nrecipe: checker\n", "t.yaml:2: the key 'recipe' appears twice"},
    };
    for (const Case& c : cases) {
        // The recipe text is printed on failure, since the loop gives no other sign of which case
        // it was.
        EXPECT_THAT(errorOf(c.text), HasSubstr(c.message)) << c.text;
    }
}

TEST(TextureTest, AssetsLoadRecipesByNameAndReportDamagedFiles) {
    engine::Assets assets(fixtures);
    // The loader for textures has to be registered before the first get<Texture>().
    engine::registerRenderAssets(assets);
    auto grass = assets.get<Texture>("grass");
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->name, "grass");
    EXPECT_EQ(grass->width, 32);
    // Comparing the pointers shows that the second call returns the same object and not an equal
    // one.
    EXPECT_EQ(assets.get<Texture>("grass"), grass) << "loaded once";

    // Generated in code and added by name, as signs are.
    assets.add<Texture>("sign", Texture::label("SHOP", white, clear));
    // Seven rows of glyph and one pixel of padding above and below, so the defaults are scale 1
    // and padding 1.
    EXPECT_EQ(assets.get<Texture>("sign")->height, 9);

    // Capturing starts before the damaged file is asked for, as the error is logged during that
    // call. A damaged or absent texture comes back as null, not as an exception.
    engine::LogCapture log;
    EXPECT_EQ(assets.get<Texture>("broken"), nullptr);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                      (fixtures / "textures" / "broken.yaml").string() +
                                          ":3: expected cell from 1 to 4096, not 0"));
    EXPECT_EQ(assets.get<Texture>("missing"), nullptr);
}

// A recipe is painted once and kept in the cache for the runs after, which take it from there; a
// kept texture that does not fit its own header is painted again.
TEST(TextureTest, RecipesArePaintedOnceAndKeptInTheCache) {
    testsupport::TempFolder folder("textures");
    // New Assets are made for each call, so nothing loaded earlier can answer from memory. The
    // cache folder is all that the calls share.
    auto load = [&] {
        engine::Assets assets(fixtures, engine::DiskCache(folder.path));
        engine::registerRenderAssets(assets);
        return assets.get<Texture>("grass");
    };
    std::shared_ptr<Texture> painted = load();
    ASSERT_NE(painted, nullptr);
    engine::DiskCache cache(folder.path);
    // The key is a hash of the recipe file's bytes, so an edited recipe is looked up under another
    // key and an old picture is not taken for it.
    const std::uint64_t key =
        engine::contentHash(testsupport::readBytes(fixtures / "textures" / "grass.yaml"));
    ASSERT_TRUE(std::filesystem::exists(cache.fileOf("texture", key)));

    std::shared_ptr<Texture> kept = load();
    EXPECT_EQ(kept->name, "grass");
    EXPECT_EQ(kept->width, painted->width);
    EXPECT_EQ(kept->height, painted->height);
    EXPECT_EQ(kept->filter, painted->filter);
    EXPECT_EQ(kept->pixels, painted->pixels);

    // One red pixel, planted as the kept texture: read from the cache, not painted.
    const std::uint32_t head[3] = {1, 1, 1};
    // The header is three 32-bit numbers, 12 bytes, and the pixel's four bytes follow it.
    std::string planted(reinterpret_cast<const char*>(head), sizeof head);
    // The length must be given, because the bytes hold zeros and a plain C string would end at the
    // first one.
    planted += std::string("\xff\x00\x00\xff", 4);
    // Written under the same kind, version and key as the real entry, so that the next load finds
    // this one in its place.
    cache.write("texture", Texture::recipeVersion, key, planted);
    std::shared_ptr<Texture> red = load();
    EXPECT_EQ(red->width, 1);
    EXPECT_EQ(red->filter, engine::TextureFilter::Nearest);
    // The colour is spelled out because the local texture named red hides the constant of that
    // name.
    EXPECT_EQ(red->pixel(0, 0), (Color{1, 0, 0, 1}));

    // Fourteen bytes keep the whole header but just two of the four bytes that a 1 x 1 picture
    // needs.
    cache.write("texture", Texture::recipeVersion, key, planted.substr(0, 14));
    engine::LogCapture log;
    EXPECT_EQ(load()->pixels, painted->pixels);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, "painted again"));
    EXPECT_EQ(load()->pixels, painted->pixels) << "and kept again";
}

} // namespace
