#include "engine/render/Mesh.hpp"

#include "engine/render/RenderAssets.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using engine::Mesh;
using engine::Vec3;

namespace {

struct Primitive {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vec3 size;    // extent of the bounding box
    bool convex;  // a closed solid: every normal faces away from the centre
    int segments; // vertices around, for the seam check; 0 for flat shapes
};

const std::vector<Primitive>& primitives() {
    static const std::vector<Primitive> list = {
        {"cube",
         [] {
             return Mesh::cube({2, 1, 3});
         },
         {2, 1, 3},
         true,
         0},
        {"plane", [] { return Mesh::plane(4, 6, 3); }, {4, 0, 6}, false, 0},
        {"quad", [] { return Mesh::quad(2, 0.5f); }, {2, 0.5f, 0}, false, 0},
        {"cylinder", [] { return Mesh::cylinder(1, 3, 12); }, {2, 3, 2}, true, 12},
        {"sphere", [] { return Mesh::sphere(1, 16, 8); }, {2, 2, 2}, true, 16},
        {"capsule", [] { return Mesh::capsule(0.5f, 3, 16, 4); }, {1, 3, 1}, true, 16},
        {"cone", [] { return Mesh::cone(1, 2, 12); }, {2, 2, 2}, true, 12},
        {"tyre", [] { return Mesh::tyre(1, 3, 12); }, {2, 3, 2}, false, 24},
        {"tube", [] { return Mesh::tube(1, 0.6f, 3, 12); }, {2, 3, 2}, false, 12},
    };
    return list;
}

} // namespace

TEST(MeshTest, PrimitivesAreWellFormed) {
    for (const Primitive& p : primitives()) {
        SCOPED_TRACE(p.name);
        auto mesh = p.make();
        ASSERT_GT(mesh->triangleCount(), 0u);
        EXPECT_EQ(mesh->name, p.name);
        EXPECT_EQ(mesh->normals.size(), mesh->vertexCount());
        EXPECT_EQ(mesh->uvs.size(), mesh->vertexCount());
        EXPECT_EQ(mesh->indices.size() % 3, 0u);

        Vec3 low(1e9f), high(-1e9f);
        for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
            low = glm::min(low, mesh->positions[i]);
            high = glm::max(high, mesh->positions[i]);
            EXPECT_NEAR(glm::length(mesh->normals[i]), 1, 1e-5);
            EXPECT_GE(mesh->uvs[i].x, 0);
            EXPECT_LE(mesh->uvs[i].x, 1);
            EXPECT_GE(mesh->uvs[i].y, 0);
            EXPECT_LE(mesh->uvs[i].y, 1);
            if (p.convex) {
                EXPECT_GT(glm::dot(mesh->normals[i], mesh->positions[i]), 0) << i;
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], p.size[axis], 1e-4) << axis;
            EXPECT_NEAR(high[axis] + low[axis], 0, 1e-4) << "centred, axis " << axis;
        }

        for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
            std::uint32_t a = mesh->indices[3 * t], b = mesh->indices[3 * t + 1],
                          c = mesh->indices[3 * t + 2];
            ASSERT_LT(std::max({a, b, c}), mesh->vertexCount());
            const auto& pos = mesh->positions;
            Vec3 face = glm::cross(pos[b] - pos[a], pos[c] - pos[a]);
            EXPECT_GT(glm::length(face), 0) << "triangle " << t << " has no area";
            // Clockwise seen from the front: the cross product leaves the surface.
            Vec3 normals = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
            EXPECT_GT(glm::dot(face, normals), 0) << "triangle " << t;
            if (p.convex) {
                EXPECT_GT(glm::dot(face, (pos[a] + pos[b] + pos[c]) / 3.0f), 0) << t;
            }
            // Seen from the front the texture reads the right way round: with v growing
            // downwards, its corners turn the same way as the positions.
            engine::Vec2 du = mesh->uvs[b] - mesh->uvs[a];
            engine::Vec2 dv = mesh->uvs[c] - mesh->uvs[a];
            EXPECT_GT(du.x * dv.y - du.y * dv.x, 0) << "mirrored texture on triangle " << t;
        }
    }
}

TEST(MeshTest, FlatShapesFaceTheirSideAndMapTheTextureUpright) {
    // The texture's top-left corner (uv 0, 0) sits where a viewer facing the front sees it.
    auto quad = Mesh::quad(2, 2);
    auto plane = Mesh::plane(2, 2, 1);
    struct Case {
        std::shared_ptr<Mesh> mesh;
        Vec3 normal;
        Vec3 topLeft;
    };
    for (const Case& c : {Case{quad, {0, 0, -1}, {-1, 1, 0}}, Case{plane, {0, 1, 0}, {-1, 0, 1}}}) {
        SCOPED_TRACE(c.mesh->name);
        for (std::size_t i = 0; i < c.mesh->vertexCount(); ++i) {
            EXPECT_EQ(c.mesh->normals[i], c.normal);
            if (c.mesh->uvs[i] == engine::Vec2(0, 0)) {
                EXPECT_EQ(c.mesh->positions[i], c.topLeft);
            }
        }
    }
    EXPECT_EQ(plane->vertexCount(), 4u);
    EXPECT_EQ(Mesh::plane(10, 10, 10)->triangleCount(), 200u);
}

TEST(MeshTest, RoundShapesHaveASeamAndHonourSegmentBounds) {
    // The seam column is doubled so u can run from 0 to 1 all the way round.
    auto sphere = Mesh::sphere(0.5f, 8, 4);
    EXPECT_EQ(sphere->vertexCount(), 9u * 5u);
    // Two triangles a cell, less the empty ones at the poles.
    EXPECT_EQ(sphere->triangleCount(), 8u * 4u * 2u - 2u * 8u);

    // Too few segments are raised to the least that makes the shape, too many capped.
    EXPECT_EQ(Mesh::cylinder(0.5f, 1, 0)->vertexCount(), Mesh::cylinder(0.5f, 1, 3)->vertexCount());
    EXPECT_EQ(Mesh::sphere(0.5f, 100000, 2)->vertexCount(),
              Mesh::sphere(0.5f, 256, 2)->vertexCount());

    // A capsule no longer than its width is a sphere.
    auto ball = Mesh::capsule(0.5f, 0.2f, 8, 2);
    float top = 0;
    for (const Vec3& p : ball->positions) {
        top = std::max(top, p.y);
    }
    EXPECT_NEAR(top, 0.5f, 1e-5);
}

TEST(MeshTest, NamedPrimitivesForSceneFiles) {
    for (const char* name :
         {"cube", "plane", "quad", "cylinder", "sphere", "capsule", "cone", "tyre", "tube"}) {
        auto mesh = engine::primitiveMesh(name);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(mesh->name, name);
    }
    EXPECT_EQ(engine::primitiveMesh("Cube"), nullptr);
    EXPECT_EQ(engine::primitiveMesh("teapot"), nullptr);
}

TEST(MeshTest, ATyresBarsStandOutOfItsTreadAllRoundBothHalves) {
    auto tyre = Mesh::tyre(1, 2, 10);
    int bars[2] = {0, 0};
    for (std::size_t i = 0; i < tyre->vertexCount(); ++i) {
        const Vec3& p = tyre->positions[i];
        float out = std::hypot(p.x, p.z);
        EXPECT_LE(out, 1 + 1e-5f) << i;
        // A bar's top faces outwards at the full radius, each half of the width having its own.
        if (out > 0.99f && glm::dot(tyre->normals[i], Vec3(p.x, 0, p.z) / out) > 0.9f) {
            ++bars[p.y > 0 ? 0 : 1];
        }
    }
    // Four corners a bar's top.
    EXPECT_EQ(bars[0], 4 * 10);
    EXPECT_EQ(bars[1], 4 * 10);
    // Between the bars the tread is sunk below their tops.
    float least = 1;
    for (const Vec3& p : tyre->positions) {
        if (std::abs(p.y) < 0.5f) {
            least = std::min(least, std::hypot(p.x, p.z));
        }
    }
    EXPECT_NEAR(least, 0.9f, 1e-4);
}
