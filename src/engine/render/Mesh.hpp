#pragma once

#include "engine/core/Math.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Triangles in the object's own space (y up, +z forward, +x right). Each vertex has a position,
// a unit normal and texture coordinates in 0..1, (0, 0) being the texture's top-left pixel.
// Triangles wind clockwise seen from their front (the side the normals face), so
// cross(b - a, c - a) points out of the surface; the window sets its front face to match.
// Meshes are shared assets and are not changed once made.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices; // three per triangle

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    // The primitives, centred on the origin. Segment counts below the least that makes a shape
    // (3 around, 1 along, 2 rings for a sphere) are raised to it and all are capped at 256;
    // negative sizes count as their absolute values.

    // A box; each face has its own four vertices and the whole texture.
    static std::shared_ptr<Mesh> cube(Vec3 size = {1, 1, 1});
    // A flat grid in x and z facing +y, `subdivisions` squares a side; the texture spans it once,
    // its top edge at +z.
    static std::shared_ptr<Mesh> plane(float width = 10, float depth = 10, int subdivisions = 10);
    // A rectangle in x and y facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> quad(float width = 1, float height = 1);
    // Upright along y, with caps; the side's texture wraps once around.
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2, int segments = 24);
    // Texture u around from +z, v from the top pole to the bottom one.
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // A cylinder with half spheres for ends; `height` is the whole length, at least 2 * radius.
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2, int segments = 24,
                                         int rings = 8);
    // Upright along y: the base circle (with its cap) at -height / 2, the tip at +height / 2.
    static std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1, int segments = 24);
    // A treaded tyre the size of a cylinder, upright along y: flat sidewalls, and `lugs` bars
    // across each half of the tread, slanted into a chevron and staggered between the halves, so a
    // turning wheel shows it turning. The bars' tops are at `radius`, the tread between them lower.
    static std::shared_ptr<Mesh> tyre(float radius = 0.5f, float height = 2, int lugs = 16);
    // A pipe upright along y, open through the middle: outer and inner walls and a flat ring at
    // each end (a wheel's rim, a hoop, a steering wheel).
    static std::shared_ptr<Mesh> tube(float radius = 0.5f, float innerRadius = 0.4f,
                                      float height = 2, int segments = 24);
};

} // namespace engine
