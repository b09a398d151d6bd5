#include "app/ShadowMap.hpp"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <gtest/gtest.h>

namespace {

constexpr int mapSize = 2048;
constexpr float reach = 40;

// A chase camera looking along +z and a little down, like the game's.
struct Chase {
    glm::vec3 position{0, 3, 0};
    float yawDegrees = 0;

    glm::mat4 pose() const {
        return glm::translate(glm::mat4(1), position) *
               glm::rotate(glm::mat4(1), glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
               glm::rotate(glm::mat4(1), glm::radians(15.0f), glm::vec3(1, 0, 0));
    }
    glm::vec3 ahead(float metres) const { return glm::vec3(pose() * glm::vec4(0, 0, metres, 1)); }
    app::ShadowBox box(glm::vec3 sun) const {
        glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9, 0.3f, 1000.0f);
        return app::fitShadowBox(glm::inverse(pose()), projection, sun, reach, mapSize);
    }
};

const glm::vec3 sun = glm::normalize(glm::vec3(-0.4f, -0.77f, 0.5f));

glm::vec3 mapped(const app::ShadowBox& box, glm::vec3 world) {
    glm::vec4 p = box.lightViewProjection * glm::vec4(world, 1);
    return glm::vec3(p) / p.w;
}

bool inside(glm::vec3 ndc) {
    return std::fabs(ndc.x) <= 1 && std::fabs(ndc.y) <= 1 && std::fabs(ndc.z) <= 1;
}

} // namespace

TEST(ShadowMapTest, TheBoxHoldsTheNearPartOfTheViewAndTallCastersTowardsTheSun) {
    Chase camera;
    app::ShadowBox box = camera.box(sun);
    for (float metres : {0.5f, 10.0f, 25.0f, reach}) {
        EXPECT_TRUE(inside(mapped(box, camera.ahead(metres)))) << metres << " m ahead";
    }
    EXPECT_FALSE(inside(mapped(box, camera.ahead(3 * reach)))) << "far beyond the shadows";
    // A roof 30 m up the sun's way from a point in view still casts onto it.
    glm::vec3 ground = camera.ahead(20);
    EXPECT_TRUE(inside(mapped(box, ground - sun * 30.0f)));
    EXPECT_LT(mapped(box, ground - sun * 30.0f).z, mapped(box, ground).z) << "nearer the sun";
    // Texture coordinates and depth are the clip space moved into [0, 1].
    glm::vec4 texture = box.mapMatrix * glm::vec4(ground, 1);
    EXPECT_NEAR(texture.x, mapped(box, ground).x * 0.5f + 0.5f, 1e-5f);
    EXPECT_NEAR(texture.z, mapped(box, ground).z * 0.5f + 0.5f, 1e-5f);
    EXPECT_GT(box.texelSize, 0.01f);
    EXPECT_LT(box.texelSize, 0.06f) << "sharp near the player";
}

// Shadow edges must not crawl or swim: turning keeps the box's size, and walking moves it by
// whole texels, so a point of the world stays at the same place within its texel.
TEST(ShadowMapTest, TheBoxKeepsItsSizeAsTheCameraTurnsAndMovesInWholeTexels) {
    Chase camera;
    app::ShadowBox first = camera.box(sun);
    glm::vec3 post(3, 0, 12);
    auto withinTexel = [&](const app::ShadowBox& box) {
        glm::vec3 p = mapped(box, post) * (mapSize / 2.0f);
        return glm::vec2(p.x - std::floor(p.x), p.y - std::floor(p.y));
    };
    for (float yaw : {10.0f, 95.0f, 181.0f, 277.0f}) {
        camera.yawDegrees = yaw;
        EXPECT_FLOAT_EQ(camera.box(sun).texelSize, first.texelSize) << yaw;
    }
    camera.yawDegrees = 0;
    for (float step : {0.013f, 0.31f, 1.7f, 5.03f}) {
        camera.position = {step, 3, step * 2};
        glm::vec2 offset = withinTexel(camera.box(sun)) - withinTexel(first);
        EXPECT_NEAR(std::fabs(offset.x - std::round(offset.x)), 0, 2e-3f) << step;
        EXPECT_NEAR(std::fabs(offset.y - std::round(offset.y)), 0, 2e-3f) << step;
    }
    // Straight down is a sun too.
    EXPECT_TRUE(inside(mapped(camera.box({0, -1, 0}), camera.ahead(10))));
}
