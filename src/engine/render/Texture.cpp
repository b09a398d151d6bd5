/*
 * Makes textures as rows of 8-bit RGBA pixels in memory, and lets single pixels be read and
 * changed. Each factory starts from a size-checked, zeroed buffer; plain patterns compute a colour
 * from each pixel's position, and labels stamp font glyphs over a solid background. Icons take a
 * longer path: the painter splits the image into ever smaller areas, and at each step a coverage
 * list drops the shapes that cannot matter there, so only pixels near an edge need sampling. The
 * low-level writes neither check bounds nor touch the revision count; the public editing methods
 * see to both.
 */
#include "engine/render/Texture.hpp"

#include "engine/core/Random.hpp"
#include "engine/render/PixelFont.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace engine {
namespace {

// Runs before any buffer is sized from these numbers, so a zero, negative or oversized side ends
// in an exception and not in a bad allocation.
void checkSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::maxSize || height > Texture::maxSize) {
        throw std::invalid_argument("a texture is 1 to " + std::to_string(Texture::maxSize) +
                                    " pixels a side, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
}

// Guards the values that the patterns later divide by, where a zero would be undefined behaviour.
void checkAtLeastOne(int value, const char* what) {
    if (value < 1) {
        throw std::invalid_argument(std::string(what) + " must be at least 1 pixel, not " +
                                    std::to_string(value));
    }
}

// Rounds half away from zero as std::lround does, without its library call: in double, adding
// a half to a float from 0 to 255 is exact.
std::uint8_t toByte(float channel) {
    // An input of 0.5 gives 127.5, then 128.0, and stores 128; an input of 1 gives 255.5, which
    // the cast cuts to 255. The comparison is false for a NaN, so one that got past the clamp
    // becomes 0 and never reaches the cast.
    float v = math::clamp01(channel) * 255.0f;
    return v >= 0 ? static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(v) + 0.5)) : 0;
}

Color mix(const Color& a, const Color& b, float t) {
    return {math::lerp(a.r, b.r, t), math::lerp(a.g, b.g, t), math::lerp(a.b, b.b, t),
            math::lerp(a.a, b.a, t)};
}

// Index of the first of a pixel's four bytes, worked out in std::size_t so the product cannot
// overflow an int. In a texture 10 pixels wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
// Nothing is checked here: the coordinates must already lie inside.
std::size_t offset(const Texture& t, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) +
            static_cast<std::size_t>(x)) *
           4;
}

bool inside(const Texture& t, int x, int y) {
    return x >= 0 && y >= 0 && x < t.width && y < t.height;
}

using Bytes = std::array<std::uint8_t, 4>;

Bytes bytesOf(const Color& color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void store(Texture& t, int x, int y, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), t.pixels.begin() + static_cast<long>(offset(t, x, y)));
}

// Stores one pixel without counting a change: the callers count one per operation.
void write(Texture& t, int x, int y, const Color& color) {
    store(t, x, y, bytesOf(color));
}

std::shared_ptr<Texture> blank(int width, int height) {
    checkSize(width, height);
    auto t = std::make_shared<Texture>();
    t->width = width;
    t->height = height;
    t->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return t;
}

// Calls colorAt once per pixel, row by row from y = 0. The coordinates are never negative, which
// lets the patterns use plain integer division and remainder.
template <class F>
std::shared_ptr<Texture> painted(int width, int height, F colorAt) {
    auto t = blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            write(*t, x, y, colorAt(x, y));
        }
    }
    return t;
}

// Smoothstep between grid values, so the noise has no creases along the grid lines.
float smooth(float t) {
    // The slope is zero at 0 and at 1, which is what hides the joins between cells. For example,
    // 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return t * t * (3.0f - 2.0f * t);
}

// Even-odd: a point inside crosses the outline an odd number of times going right.
bool insidePolygon(const std::vector<Vec2>& points, Vec2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. With no
    // points the body never runs, and the wrapped value of j is not used.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vec2 a = points[i];
        Vec2 b = points[j];
        // The first test passes only when the edge's ends lie on different sides of p's height, so
        // level edges are skipped and the division never has a zero divisor. In the square from
        // (0, 0) to (1, 1), the point (0.5, 0.5) has only the edge at x = 1 to its right: one
        // crossing, so it is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

float segmentDistance(Vec2 a, Vec2 b, Vec2 p) {
    Vec2 ab = b - a;
    float length2 = glm::dot(ab, ab);
    // Clamping the projection makes the distance past either end the distance to that end point,
    // which gives lines round caps. A segment of zero length would divide by zero, so it is
    // treated as the point a and draws as a dot.
    float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// An area of the icon's unit square.
struct Box {
    float x0, y0, x1, y1;

    // Boxes that only touch count as meeting, so a shape that ends exactly on an area's border is
    // kept.
    bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    bool holds(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Far wider than any rounding in the shapes' own tests.
constexpr float boxMargin = 1e-3f;

Box around(Vec2 centre, float reach) {
    // A negative reach would turn the box inside out and it would then hold no point, so only its
    // size is used.
    reach = std::abs(reach) + boxMargin;
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
}

// Which of an icon's shapes cover a point. Each shape keeps the box outside which it covers
// nothing, so a pixel far from a shape never runs that shape's test: most of an icon is empty.
class Coverage {
public:
    explicit Coverage(const IconShapes& shapes) : shapes_(shapes) {
        for (std::size_t i = 0; i < shapes.polygons.size(); ++i) {
            const auto& points = shapes.polygons[i];
            // Fewer than three points enclose nothing, and an empty list has no points[0] to start
            // the box from. The index stored below is still the position in the full list, so
            // skipping one does not shift the others.
            if (points.size() < 3) {
                continue;
            }
            Box box{points[0].x, points[0].y, points[0].x, points[0].y};
            for (Vec2 q : points) {
                box = {std::min(box.x0, q.x), std::min(box.y0, q.y), std::max(box.x1, q.x),
                       std::max(box.y1, q.y)};
            }
            all_.push_back(
                {Kind::Polygon,
                 i,
                 {box.x0 - boxMargin, box.y0 - boxMargin, box.x1 + boxMargin, box.y1 + boxMargin}});
        }
        for (std::size_t i = 0; i < shapes.discs.size(); ++i) {
            const glm::vec3& d = shapes.discs[i];
            all_.push_back({Kind::Disc, i, around({d.x, d.y}, d.z)});
        }
        for (std::size_t i = 0; i < shapes.rings.size(); ++i) {
            const glm::vec4& r = shapes.rings[i];
            // The outer edge lies half the ring's width beyond its radius: a radius of 0.3 and a
            // width of 0.1 reach 0.35, before the margin.
            all_.push_back({Kind::Ring, i, around({r.x, r.y}, std::abs(r.z) + std::abs(r.w) / 2)});
        }
        for (std::size_t i = 0; i < shapes.lines.size(); ++i) {
            const IconShapes::Line& l = shapes.lines[i];
            // The line's thick body lies between its two round ends, so the box that spans both
            // end boxes holds all of it.
            Box a = around(l.from, l.width / 2);
            Box b = around(l.to, l.width / 2);
            all_.push_back({Kind::Line,
                            i,
                            {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                             std::max(a.y1, b.y1)}});
        }
    }

    // The shapes that may cover a point of `area`, from those `within` gave (all at first).
    void narrow(const Box& area, const Coverage* within = nullptr) {
        // The list is emptied before it is refilled, so `within` must be a different object. It
        // must also have been narrowed to an area that contains this one, since a shape it has
        // dropped cannot come back here.
        near_.clear();
        for (const Shape& shape : within ? within->near_ : all_) {
            if (shape.box.meets(area)) {
                near_.push_back(shape);
            }
        }
    }
    bool anyNear() const { return !near_.empty(); }

    // Settles what it can of `area` without samples: a shape that surely covers all of it makes
    // the whole area covered (true), and one that surely misses all of it is left out of the
    // samples' tests. Distances to a point or a segment are largest at a corner of the area and
    // smallest at its nearest point; a polygon whose outline keeps clear of the area lies all on
    // one side of it, the side its centre is on.
    bool settle(const Box& area) {
        bool full = false;
        // The test both records full cover and picks what to erase, so it has to see every shape
        // and cannot stop at the first one that covers the area. It works on the list narrow()
        // left, which must therefore be called first.
        std::erase_if(near_, [&](const Shape& shape) {
            Cover cover = coverOf(shape, area);
            full = full || cover == Cover::All;
            return cover == Cover::None;
        });
        return full;
    }

    // Stops at the first shape that covers the point, so overlapping shapes still count as a
    // single hit. The cheap box test comes first to spare the exact one.
    bool covered(Vec2 p) const {
        for (const Shape& shape : near_) {
            if (shape.box.holds(p) && covers(shape, p)) {
                return true;
            }
        }
        return false;
    }

private:
    enum class Kind { Polygon, Disc, Ring, Line };
    struct Shape {
        Kind kind;
        std::size_t index;
        Box box;
    };

    enum class Cover { None, Part, All };

    // Part is the cautious answer: it costs only more splitting or sampling, while a wrong All or
    // None would paint a whole area in the wrong shade. The margins therefore push every close
    // call towards Part.
    Cover coverOf(const Shape& shape, const Box& area) const {
        const std::array<Vec2, 4> corners{Vec2{area.x0, area.y0}, Vec2{area.x1, area.y0},
                                          Vec2{area.x0, area.y1}, Vec2{area.x1, area.y1}};
        auto farthest = [&](const auto& distance) {
            float most = 0;
            for (Vec2 c : corners) {
                most = std::max(most, distance(c));
            }
            return most;
        };
        auto fromCentre = [&](Vec2 centre) {
            float far = farthest([&](Vec2 c) { return glm::length(c - centre); });
            // Clamping the centre into the area gives the area's nearest point to it; a centre
            // that is already inside gives a distance of 0.
            Vec2 nearest(std::clamp(centre.x, area.x0, area.x1),
                         std::clamp(centre.y, area.y0, area.y1));
            return std::pair(glm::length(nearest - centre), far);
        };
        switch (shape.kind) {
        case Kind::Polygon: {
            const auto& points = shapes_.polygons[shape.index];
            if (outlineMeets(points, area)) {
                return Cover::Part;
            }
            Vec2 centre{(area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2};
            return insidePolygon(points, centre) ? Cover::All : Cover::None;
        }
        case Kind::Disc: {
            const glm::vec3& d = shapes_.discs[shape.index];
            auto [near, far] = fromCentre({d.x, d.y});
            // With a radius of 0.4 around (0.5, 0.5), the area from (0.5, 0.5) to (0.6, 0.6) has
            // its farthest corner about 0.141 away, well under 0.399, so it is covered whole.
            return far <= d.z - boxMargin    ? Cover::All
                   : near >= d.z + boxMargin ? Cover::None
                                             : Cover::Part;
        }
        case Kind::Ring: {
            const glm::vec4& r = shapes_.rings[shape.index];
            auto [near, far] = fromCentre({r.x, r.y});
            float outer = r.z + r.w / 2;
            float inner = r.z - r.w / 2;
            // Full cover needs both limits at once: the farthest corner inside the outer edge and
            // the nearest point outside the hole. An area that lies wholly within the hole is as
            // empty as one beyond the outer edge.
            if (far <= outer - boxMargin && near >= inner + boxMargin) {
                return Cover::All;
            }
            return near >= outer + boxMargin || far <= inner - boxMargin ? Cover::None
                                                                         : Cover::Part;
        }
        case Kind::Line: {
            const IconShapes::Line& l = shapes_.lines[shape.index];
            if (farthest([&](Vec2 c) { return segmentDistance(l.from, l.to, c); }) <=
                l.width / 2 - boxMargin) {
                return Cover::All;
            }
            Vec2 centre{(area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2};
            float halfDiagonal = glm::length(Vec2{area.x1 - area.x0, area.y1 - area.y0}) / 2;
            // No point of the area is farther from its centre than half the diagonal, so the
            // subtraction gives a lower bound on the distance to the segment. It may answer Part
            // for an area that is just clear, but never None for one the line touches.
            return segmentDistance(l.from, l.to, centre) - halfDiagonal >= l.width / 2 + boxMargin
                       ? Cover::None
                       : Cover::Part;
        }
        }
        return Cover::Part;
    }

    // Whether an edge of the outline may pass within the margin around `area`: an edge is clear
    // when its box misses that or all four corners lie on one side of its line.
    static bool outlineMeets(const std::vector<Vec2>& points, const Box& area) {
        const Box wide{area.x0 - boxMargin, area.y0 - boxMargin, area.x1 + boxMargin,
                       area.y1 + boxMargin};
        const std::array<Vec2, 4> corners{Vec2{wide.x0, wide.y0}, Vec2{wide.x1, wide.y0},
                                          Vec2{wide.x0, wide.y1}, Vec2{wide.x1, wide.y1}};
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vec2 a = points[j];
            Vec2 b = points[i];
            Box edge{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                     std::max(a.y, b.y)};
            if (!edge.meets(wide)) {
                continue;
            }
            int above = 0;
            int below = 0;
            for (Vec2 c : corners) {
                // The sign of this cross product tells which side of the line through a and b the
                // corner is on. For the edge from (0, 0) to (1, 0), the corner (0.5, 0.2) gives
                // 0.2 and counts as above. A corner exactly on the line counts for neither side,
                // so the edge is then taken as meeting the area.
                float side = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                above += side > 0 ? 1 : 0;
                below += side < 0 ? 1 : 0;
            }
            if (above != 4 && below != 4) {
                return true;
            }
        }
        return false;
    }

    bool covers(const Shape& shape, Vec2 p) const {
        switch (shape.kind) {
        case Kind::Polygon:
            return insidePolygon(shapes_.polygons[shape.index], p);
        case Kind::Disc: {
            const glm::vec3& d = shapes_.discs[shape.index];
            return glm::length(p - Vec2(d.x, d.y)) <= d.z;
        }
        case Kind::Ring: {
            const glm::vec4& r = shapes_.rings[shape.index];
            // The band is centred on the radius: 0.3 with a width of 0.1 covers distances from
            // 0.25 to 0.35, both ends included.
            return std::abs(glm::length(p - Vec2(r.x, r.y)) - r.z) <= r.w / 2;
        }
        case Kind::Line: {
            const IconShapes::Line& l = shapes_.lines[shape.index];
            return segmentDistance(l.from, l.to, p) <= l.width / 2;
        }
        }
        return false;
    }

    // Only a reference is kept, and the stored indices point into its lists, so the shapes must
    // outlive this object and stay unchanged while it is in use.
    const IconShapes& shapes_;
    std::vector<Shape> all_;
    std::vector<Shape> near_;
};

// Paints an icon area by area: an area that one shape covers all of, or that no shape comes near,
// is settled whole, and any other is split in four, down to single pixels, which are sampled
// where shapes still cover them in part. Most of an icon is empty or inside one shape.
class IconPainter {
public:
    IconPainter(Texture& t, Color ink, const IconShapes& shapes)
        : t_(t), w_(static_cast<float>(t.width)), h_(static_cast<float>(t.height)) {
        // Converts the 17 possible results, 0 to 16 covered samples, once and ahead of time. Only
        // alpha varies: 8 hits halve the ink's alpha, and 0 hits keep its red, green and blue with
        // an alpha of 0.
        for (std::size_t hits = 0; hits < shades_.size(); ++hits) {
            Color c = ink;
            c.a *= static_cast<float>(hits) / (samples * samples);
            shades_[hits] = bytesOf(c);
        }
        // A band of blocks, then a block of 8 x 8 and each split of it down to a pixel.
        for (int level = 0; level < 5; ++level) {
            // Each depth of the recursion has a list of its own, so an area's list survives while
            // its four parts are painted one after another.
            levels_.emplace_back(shapes);
        }
    }

    void paint() {
        for (int by = 0; by < t_.height; by += block) {
            int byEnd = std::min(by + block, t_.height);
            // Narrowing to the full-width band first means that each block in it tests only the
            // shapes that reach the band.
            levels_[0].narrow(areaOf(0, by, t_.width, byEnd));
            for (int bx = 0; bx < t_.width; bx += block) {
                paint(bx, by, std::min(bx + block, t_.width), byEnd, 1);
            }
        }
    }

private:
    static constexpr int samples = 4;
    static constexpr int block = 8;

    // Each axis is scaled by its own side, so the unit square always fills the texture and shapes
    // stretch when it is not square.
    Box areaOf(int x0, int y0, int x1, int y1) const {
        return {static_cast<float>(x0) / w_, static_cast<float>(y0) / h_,
                static_cast<float>(x1) / w_, static_cast<float>(y1) / h_};
    }

    void paint(int x0, int y0, int x1, int y1, std::size_t level) {
        Coverage& shapes = levels_[level];
        Box area = areaOf(x0, y0, x1, y1);
        // The parent's list has already been through settle(), so shapes found to miss the larger
        // area are not tested again here.
        shapes.narrow(area, &levels_[level - 1]);
        bool full = shapes.settle(area);
        if (full || !shapes.anyNear()) {
            fill(x0, y0, x1, y1, shades_[full ? shades_.size() - 1 : 0]);
        } else if (x1 - x0 == 1 && y1 - y0 == 1) {
            store(t_, x0, y0, shades_[hits(x0, y0, shapes)]);
        } else {
            // Rounding up gives the first half the extra pixel: 0 to 3 splits into 0 to 2 and 2 to
            // 3. A side of one pixel puts the middle at its end, which leaves an empty second half
            // for the check below to skip. A side of 8 goes 4, 2, 1, so the recursion ends at
            // level 4, the last list there is.
            int xm = (x0 + x1 + 1) / 2;
            int ym = (y0 + y1 + 1) / 2;
            for (auto [ya, yb] : {std::pair(y0, ym), std::pair(ym, y1)}) {
                for (auto [xa, xb] : {std::pair(x0, xm), std::pair(xm, x1)}) {
                    if (xa < xb && ya < yb) {
                        paint(xa, ya, xb, yb, level + 1);
                    }
                }
            }
        }
    }

    std::size_t hits(int x, int y, const Coverage& shapes) const {
        auto fx = static_cast<float>(x);
        auto fy = static_cast<float>(y);
        std::size_t hits = 0;
        for (int sy = 0; sy < samples; ++sy) {
            for (int sx = 0; sx < samples; ++sx) {
                // Samples sit at the centres of a 4 x 4 grid within the pixel, at 0.125, 0.375,
                // 0.625 and 0.875 of its side. In a texture 100 wide, the first sample of pixel 10
                // is at 0.10125.
                Vec2 p{(fx + (static_cast<float>(sx) + 0.5f) / samples) / w_,
                       (fy + (static_cast<float>(sy) + 0.5f) / samples) / h_};
                hits += shapes.covered(p) ? 1 : 0;
            }
        }
        return hits;
    }

    void fill(int x0, int y0, int x1, int y1, const Bytes& shade) {
        for (int y = y0; y < y1; ++y) {
            auto row = t_.pixels.begin() + static_cast<long>(offset(t_, x0, y));
            for (int x = x0; x < x1; ++x, row += 4) {
                std::copy(shade.begin(), shade.end(), row);
            }
        }
    }

    Texture& t_;
    float w_;
    float h_;
    // The pixel each number of covered samples makes.
    std::array<Bytes, samples * samples + 1> shades_{};
    std::vector<Coverage> levels_;
};

} // namespace

std::shared_ptr<Texture> Texture::icon(int width, int height, Color ink, const IconShapes& shapes) {
    auto t = blank(width, height);
    IconPainter(*t, ink, shapes).paint();
    return t;
}

std::shared_ptr<Texture> Texture::solid(int width, int height, Color color) {
    return painted(width, height, [&](int, int) { return color; });
}

std::shared_ptr<Texture> Texture::checker(int width, int height, Color first, Color second,
                                          int cell) {
    checkAtLeastOne(cell, "a checker cell");
    // Stepping one cell along either axis changes the sum by one and so swaps the colour. With
    // cells of 8, pixel (9, 3) gives 1 + 0, which is odd, so it takes the second colour.
    return painted(width, height,
                   [&](int x, int y) { return (x / cell + y / cell) % 2 == 0 ? first : second; });
}

std::shared_ptr<Texture> Texture::stripes(int width, int height, Color first, Color second,
                                          int stripeWidth, TextureDirection direction) {
    checkAtLeastOne(stripeWidth, "a stripe");
    return painted(width, height, [&](int x, int y) {
        // The direction is the way the stripes run, so horizontal ones change colour with y. In
        // gradient() it is the way the colour changes, so there horizontal goes with x.
        int along = direction == TextureDirection::Horizontal ? y : x;
        return (along / stripeWidth) % 2 == 0 ? first : second;
    });
}

std::shared_ptr<Texture> Texture::noise(int width, int height, Color first, Color second,
                                        std::uint64_t seed, int cell) {
    checkSize(width, height);
    checkAtLeastOne(cell, "a noise cell");
    // The grid wraps around, so opposite edges meet the same values.
    int columns = (width + cell - 1) / cell;
    int rows = (height + cell - 1) / cell;
    Random random(seed);
    std::vector<float> grid(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    // The grid is filled in a fixed order from a generator seeded by the caller, so the same seed
    // and sizes give the same picture.
    for (float& v : grid) {
        v = Random::closedRange(random.nextRaw(), 0.0f, 1.0f);
    }
    // The last cell asks for one column or row past the grid, and the remainder brings it back to
    // the first. A width of 100 with cells of 32 has 4 columns, so column 4 reads column 0.
    auto at = [&](int gx, int gy) {
        return grid[static_cast<std::size_t>(gy % rows) * static_cast<std::size_t>(columns) +
                    static_cast<std::size_t>(gx % columns)];
    };
    return painted(width, height, [&](int x, int y) {
        int gx = x / cell;
        int gy = y / cell;
        float fx = smooth(static_cast<float>(x % cell) / static_cast<float>(cell));
        float fy = smooth(static_cast<float>(y % cell) / static_cast<float>(cell));
        float top = math::lerp(at(gx, gy), at(gx + 1, gy), fx);
        float bottom = math::lerp(at(gx, gy + 1), at(gx + 1, gy + 1), fx);
        return mix(first, second, math::lerp(top, bottom, fy));
    });
}

std::shared_ptr<Texture> Texture::gradient(int width, int height, Color first, Color second,
                                           TextureDirection direction) {
    checkSize(width, height);
    // Dividing by one less than the side makes the last pixel exactly the second colour: over 5
    // pixels, t runs 0, 0.25, 0.5, 0.75, 1. A side of one pixel has no steps and takes the first
    // colour, which avoids 0 / 0.
    int steps = (direction == TextureDirection::Horizontal ? width : height) - 1;
    return painted(width, height, [&](int x, int y) {
        int along = direction == TextureDirection::Horizontal ? x : y;
        float t = steps == 0 ? 0.0f : static_cast<float>(along) / static_cast<float>(steps);
        return mix(first, second, t);
    });
}

std::shared_ptr<Texture> Texture::label(std::string_view text, Color ink, Color background,
                                        int scale, int padding) {
    if (scale < 1 || scale > 16) {
        throw std::invalid_argument("a label's scale is 1 to 16, not " + std::to_string(scale));
    }
    if (padding < 0 || padding > 64) {
        throw std::invalid_argument("a label's padding is 0 to 64, not " + std::to_string(padding));
    }
    // One entry a character: a UTF-8 sequence counts once (and shows as '?').
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            // A newline at the very end still opens a line, and that empty line adds to the
            // label's height.
            lines.emplace_back();
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            lines.back() += c;
        }
    }
    std::size_t longest = 0;
    for (const auto& line : lines) {
        longest = std::max(longest, line.size());
    }
    // One blank font pixel between characters and between lines.
    constexpr int advance = pixelfont::glyphWidth + 1;
    constexpr int lineHeight = pixelfont::glyphHeight + 1;
    // Each character brings its gap with it, so the gap after the last one is taken off again; the
    // height does the same for lines.
    long inkWidth = longest == 0 ? 0 : static_cast<long>(longest) * advance - 1;
    long inkHeight = static_cast<long>(lines.size()) * lineHeight - 1;
    // Empty text without padding would be 0 pixels wide, which the size check refuses, so the
    // label is at least one pixel.
    long width = std::max(1L, inkWidth * scale + 2L * padding);
    long height = std::max(1L, inkHeight * scale + 2L * padding);
    if (width > maxSize || height > maxSize) {
        throw std::invalid_argument("the label is wider or taller than " + std::to_string(maxSize) +
                                    " pixels");
    }
    auto t = solid(static_cast<int>(width), static_cast<int>(height), background);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (std::size_t i = 0; i < lines[line].size(); ++i) {
            const pixelfont::Glyph& g = pixelfont::glyph(lines[line][i]);
            int left = padding + static_cast<int>(i) * advance * scale;
            int top = padding + static_cast<int>(line) * lineHeight * scale;
            for (int row = 0; row < pixelfont::glyphHeight; ++row) {
                for (int col = 0; col < pixelfont::glyphWidth; ++col) {
                    // The leftmost column is the highest of the glyph's bits, so the shift counts
                    // down as col goes up.
                    if (!(g[row] & (1u << (pixelfont::glyphWidth - 1 - col)))) {
                        continue;
                    }
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx) {
                            // Needs no bounds check, because the size was computed from the
                            // longest line and the line count. The ink replaces the background
                            // outright, so a translucent ink is not blended with it.
                            write(*t, left + col * scale + dx, top + row * scale + dy, ink);
                        }
                    }
                }
            }
        }
    }
    // Nearest filtering keeps the square font pixels sharp when the label is drawn enlarged.
    t->filter = TextureFilter::Nearest;
    return t;
}

Color Texture::pixel(int x, int y) const {
    if (!inside(*this, x, y)) {
        return {0, 0, 0, 0};
    }
    const std::uint8_t* p = &pixels[offset(*this, x, y)];
    // Colours come back as stored, in steps of 1/255: a channel set to 0.5 was kept as 128 and
    // reads as about 0.502.
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color color) {
    // A write outside the texture is ignored and leaves the revision as it was, since no pixel
    // changed.
    if (!inside(*this, x, y)) {
        return;
    }
    write(*this, x, y, color);
    ++revision;
}

void Texture::fill(Color color) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            write(*this, x, y, color);
        }
    }
    // The whole fill counts as one change, however many pixels it writes.
    ++revision;
}

} // namespace engine
