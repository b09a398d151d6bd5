#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int maxSegments = 256;
constexpr float pi = std::numbers::pi_v<float>;

int segmentsAtLeast(int count, int least) {
    return std::clamp(count, least, maxSegments);
}

float fraction(int i, int count) {
    return static_cast<float>(i) / static_cast<float>(count);
}

// The direction around the y axis at u (0..1) of a turn, starting at +z and going the way that
// keeps a texture unmirrored seen from outside (towards -x first).
Vec3 around(float u) {
    float angle = 2 * pi * u;
    return {-std::sin(angle), 0, std::cos(angle)};
}

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

class Builder {
public:
    explicit Builder(std::string name) : mesh_(std::make_shared<Mesh>()) {
        mesh_->name = std::move(name);
    }

    std::uint32_t add(const Vertex& v) {
        mesh_->positions.push_back(v.position);
        mesh_->normals.push_back(glm::normalize(v.normal));
        mesh_->uvs.push_back(glm::clamp(v.uv, Vec2(0), Vec2(1)));
        return static_cast<std::uint32_t>(mesh_->positions.size() - 1);
    }

    // Each triangle is turned to face the way its normals do, which keeps the winding right for
    // every shape without working it out per face. Triangles without area (at a pole, or of a
    // zero size) are left out.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh_->positions;
        Vec3 ab = p[b] - p[a];
        Vec3 ac = p[c] - p[a];
        Vec3 face = glm::cross(ab, ac);
        if (glm::dot(face, face) <= 1e-12f * glm::dot(ab, ab) * glm::dot(ac, ac)) {
            return;
        }
        const auto& n = mesh_->normals;
        if (glm::dot(face, n[a] + n[b] + n[c]) < 0) {
            std::swap(b, c);
        }
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
    }

    // Rows 0..rows of columns 0..columns from `at(row, column)`, joined by two triangles a cell.
    template <class F>
    void grid(int rows, int columns, F at) {
        auto first = static_cast<std::uint32_t>(mesh_->positions.size());
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= columns; ++c) {
                add(at(r, c));
            }
        }
        auto index = [&](int r, int c) {
            return first + static_cast<std::uint32_t>(r * (columns + 1) + c);
        };
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                triangle(index(r, c), index(r, c + 1), index(r + 1, c + 1));
                triangle(index(r, c), index(r + 1, c + 1), index(r + 1, c));
            }
        }
    }

    // A flat disc at height y facing up (+1) or down (-1), the texture laid flat across it.
    void cap(float radius, float y, float facing, int segments) {
        Vec3 normal(0, facing, 0);
        auto planar = [&](float x, float z) { return Vec2(0.5f + x * facing, 0.5f - z); };
        std::uint32_t centre = add({{0, y, 0}, normal, {0.5f, 0.5f}});
        std::uint32_t previous = 0;
        for (int s = 0; s <= segments; ++s) {
            Vec3 out = around(fraction(s, segments));
            std::uint32_t current =
                add({out * radius + Vec3(0, y, 0), normal, planar(out.x / 2, out.z / 2)});
            if (s > 0) {
                triangle(centre, previous, current);
            }
            previous = current;
        }
    }

    // A flat four-sided face, its normal pointing away from `inside`, the texture fitted to it
    // as it is on a cube's face.
    void quad(const std::array<Vec3, 4>& corners, Vec3 inside) {
        Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[3] - corners[0]));
        Vec3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
        if (glm::dot(normal, middle - inside) < 0) {
            normal = -normal;
        }
        Vec3 right = glm::normalize(corners[1] - corners[0]);
        Vec3 up = glm::cross(normal, right);
        std::array<Vec2, 4> uvs{};
        Vec2 low(1e30f), high(-1e30f);
        for (std::size_t i = 0; i < 4; ++i) {
            uvs[i] = {glm::dot(corners[i], right), glm::dot(corners[i], up)};
            low = glm::min(low, uvs[i]);
            high = glm::max(high, uvs[i]);
        }
        std::array<std::uint32_t, 4> at{};
        for (std::size_t i = 0; i < 4; ++i) {
            at[i] = add({corners[i], normal, (uvs[i] - low) / glm::max(high - low, Vec2(1e-6f))});
        }
        triangle(at[0], at[1], at[2]);
        triangle(at[0], at[2], at[3]);
    }

    std::shared_ptr<Mesh> done() { return std::move(mesh_); }

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace

std::shared_ptr<Mesh> Mesh::cube(Vec3 size) {
    Builder b("cube");
    Vec3 half = glm::abs(size) / 2.0f;
    const Vec3 normals[] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vec3& n : normals) {
        // Seen from outside: the texture's top towards +y (towards +z on the top face, -z on the
        // bottom one) and its right along cross(n, up).
        Vec3 up = n.y > 0 ? Vec3(0, 0, 1) : (n.y < 0 ? Vec3(0, 0, -1) : Vec3(0, 1, 0));
        Vec3 right = glm::cross(n, up);
        b.grid(1, 1, [&](int r, int c) {
            float sx = c == 0 ? -1.0f : 1.0f;
            float sy = r == 0 ? 1.0f : -1.0f;
            Vec3 p = (n + right * sx + up * sy) * half;
            return Vertex{p, n, {static_cast<float>(c), static_cast<float>(r)}};
        });
    }
    return b.done();
}

std::shared_ptr<Mesh> Mesh::plane(float width, float depth, int subdivisions) {
    Builder b("plane");
    int n = segmentsAtLeast(subdivisions, 1);
    width = std::fabs(width);
    depth = std::fabs(depth);
    b.grid(n, n, [&](int r, int c) {
        float u = fraction(c, n);
        float v = fraction(r, n);
        return Vertex{{(u - 0.5f) * width, 0, (0.5f - v) * depth}, {0, 1, 0}, {u, v}};
    });
    return b.done();
}

std::shared_ptr<Mesh> Mesh::quad(float width, float height) {
    Builder b("quad");
    width = std::fabs(width);
    height = std::fabs(height);
    b.grid(1, 1, [&](int r, int c) {
        float u = static_cast<float>(c);
        float v = static_cast<float>(r);
        return Vertex{{(u - 0.5f) * width, (0.5f - v) * height, 0}, {0, 0, -1}, {u, v}};
    });
    return b.done();
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments) {
    Builder b("cylinder");
    int columns = segmentsAtLeast(segments, 3);
    radius = std::fabs(radius);
    float half = std::fabs(height) / 2;
    b.grid(1, columns, [&](int r, int c) {
        float u = fraction(c, columns);
        Vec3 out = around(u);
        return Vertex{
            out * radius + Vec3(0, r == 0 ? half : -half, 0), out, {u, static_cast<float>(r)}};
    });
    b.cap(radius, half, 1, columns);
    b.cap(radius, -half, -1, columns);
    return b.done();
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, int segments, int rings) {
    Builder b("sphere");
    int columns = segmentsAtLeast(segments, 3);
    int bands = segmentsAtLeast(rings, 2);
    radius = std::fabs(radius);
    b.grid(bands, columns, [&](int r, int c) {
        float v = fraction(r, bands);
        float u = fraction(c, columns);
        // Exactly on the axis at the poles, so their empty triangles are found and left out.
        float ring = r == 0 || r == bands ? 0 : std::sin(pi * v);
        Vec3 n = around(u) * ring + Vec3(0, std::cos(pi * v), 0);
        return Vertex{n * radius, n, {u, v}};
    });
    return b.done();
}

std::shared_ptr<Mesh> Mesh::capsule(float radius, float height, int segments, int rings) {
    Builder b("capsule");
    int columns = segmentsAtLeast(segments, 3);
    int bands = segmentsAtLeast(rings, 1);
    radius = std::fabs(radius);
    float total = std::max(std::fabs(height), 2 * radius);
    float straight = total - 2 * radius;
    // Rows 0..bands run over the top half sphere, bands + 1..2 * bands + 1 over the bottom one;
    // the cell between the two equators is the straight part.
    b.grid(2 * bands + 1, columns, [&](int r, int c) {
        bool top = r <= bands;
        float polar =
            top ? pi / 2 * fraction(r, bands) : pi / 2 * (1 + fraction(r - bands - 1, bands));
        float u = fraction(c, columns);
        float ring = r == 0 || r == 2 * bands + 1 ? 0 : std::sin(polar);
        Vec3 n = around(u) * ring + Vec3(0, std::cos(polar), 0);
        Vec3 p = n * radius + Vec3(0, top ? straight / 2 : -straight / 2, 0);
        float v = total > 0 ? (total / 2 - p.y) / total : fraction(r, 2 * bands + 1);
        return Vertex{p, n, {u, v}};
    });
    return b.done();
}

std::shared_ptr<Mesh> Mesh::cone(float radius, float height, int segments) {
    Builder b("cone");
    int columns = segmentsAtLeast(segments, 3);
    radius = std::fabs(radius);
    height = std::fabs(height);
    // The side's normal leans up by the slope; the tip gets one vertex per column so each
    // column keeps its own normal.
    float slant = std::hypot(radius, height);
    float lean = slant > 0 ? radius / slant : 0;
    float outward = slant > 0 ? height / slant : 1;
    b.grid(1, columns, [&](int r, int c) {
        float u = fraction(c, columns);
        Vec3 n = around(u) * outward + Vec3(0, lean, 0);
        Vec3 p = r == 0 ? Vec3(0, height / 2, 0) : around(u) * radius - Vec3(0, height / 2, 0);
        return Vertex{p, n, {u, static_cast<float>(r)}};
    });
    b.cap(radius, -height / 2, -1, columns);
    return b.done();
}

std::shared_ptr<Mesh> Mesh::tyre(float radius, float height, int lugs) {
    Builder b("tyre");
    int bars = segmentsAtLeast(lugs, 3);
    int columns = segmentsAtLeast(2 * bars, 3);
    radius = std::fabs(radius);
    float half = std::fabs(height) / 2;
    float tread = radius * 0.9f;
    b.grid(1, columns, [&](int r, int c) {
        float u = fraction(c, columns);
        Vec3 out = around(u);
        return Vertex{
            out * tread + Vec3(0, r == 0 ? half : -half, 0), out, {u, static_cast<float>(r)}};
    });
    b.cap(radius, half, 1, columns);
    b.cap(radius, -half, -1, columns);
    // Each bar runs from near the middle of the tread out to a sidewall, leaning back along the
    // turn as it goes; its end at the sidewall lies in the sidewall's disc, so it is left out.
    float pitch = 1.0f / static_cast<float>(bars);
    float width = 0.4f * pitch;
    float lean = 0.35f * pitch;
    float middle = 0.06f * half;
    for (float side : {1.0f, -1.0f}) {
        for (int k = 0; k < bars; ++k) {
            float start = (static_cast<float>(k) + (side > 0 ? 0.0f : 0.5f)) * pitch;
            float inner = side * middle;
            float outer = side * half;
            // The corners going round the top: inner trailing, inner leading, outer leading,
            // outer trailing; `low` the same at the tread's depth.
            float us[4] = {start, start + width, start + lean + width, start + lean};
            float ys[4] = {inner, inner, outer, outer};
            std::array<Vec3, 4> top{}, low{};
            for (std::size_t i = 0; i < 4; ++i) {
                top[i] = around(us[i]) * radius + Vec3(0, ys[i], 0);
                low[i] = around(us[i]) * tread + Vec3(0, ys[i], 0);
            }
            Vec3 centre = around(start + (width + lean) / 2) * tread + Vec3(0, side * half / 2, 0);
            b.quad(top, centre);
            b.quad({top[1], top[2], low[2], low[1]}, centre);
            b.quad({top[0], top[3], low[3], low[0]}, centre);
            b.quad({top[0], top[1], low[1], low[0]}, centre);
        }
    }
    return b.done();
}

std::shared_ptr<Mesh> Mesh::tube(float radius, float innerRadius, float height, int segments) {
    Builder b("tube");
    int columns = segmentsAtLeast(segments, 3);
    radius = std::fabs(radius);
    float inner = std::min(std::fabs(innerRadius), radius);
    float half = std::fabs(height) / 2;
    // The outer wall, the inner one (facing the axis), then the two end rings, each a grid whose
    // rows run from the outer edge to the inner one.
    for (float facing : {1.0f, -1.0f}) {
        float r = facing > 0 ? radius : inner;
        b.grid(1, columns, [&](int row, int c) {
            float u = fraction(c, columns);
            Vec3 out = around(u);
            // Seen from inside the pipe the texture runs the other way round.
            return Vertex{out * r + Vec3(0, row == 0 ? half : -half, 0),
                          out * facing,
                          {facing > 0 ? u : 1 - u, static_cast<float>(row)}};
        });
    }
    for (float end : {1.0f, -1.0f}) {
        b.grid(1, columns, [&](int row, int c) {
            float u = fraction(c, columns);
            Vec3 out = around(u);
            float r = row == 0 ? radius : inner;
            // The top ring's texture is flipped across it to keep it unmirrored from above.
            float v = end > 0 ? static_cast<float>(1 - row) : static_cast<float>(row);
            return Vertex{out * r + Vec3(0, end * half, 0), {0, end, 0}, {u, v}};
        });
    }
    return b.done();
}

} // namespace engine
