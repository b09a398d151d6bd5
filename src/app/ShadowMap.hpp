#pragma once

#include "app/GlProgram.hpp"
#include "engine/core/Math.hpp"

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

namespace app {

// The sun's orthographic box over the near part of a camera's view: a sphere around the view's
// first `distance` metres, so turning the camera never changes its size, moved in whole texels
// of the map, so walking the camera never makes shadow edges crawl. It reaches back towards the
// sun by `casterReach` for tall casters outside the view.
struct ShadowBox {
    glm::mat4 lightViewProjection{1}; // world to the map's clip space
    glm::mat4 mapMatrix{1};           // world to the map's texture coordinates and depth
    float texelSize = 0;              // one map texel across, in metres
};

ShadowBox fitShadowBox(const glm::mat4& view, const glm::mat4& projection,
                       engine::Vec3 sunDirection, float distance, int mapSize,
                       float casterReach = 60);

// The sun's depth map: a depth texture compared in hardware (bilinear, so a few taps give soft
// edges) and the program that renders casters into it. Needs a current GL ES 3 context.
class ShadowMap {
public:
    static constexpr int size = 2048;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map's framebuffer, clears it and sets the caster program and state: front faces
    // culled and depth pushed back by the slope, against acne. end() restores the screen's.
    void begin(const ShadowBox& box);
    void end();

    GLuint texture() const { return texture_; }

private:
    GlProgram program_;
    GLint lightViewProjection_ = -1;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    GLint screen_ = 0; // the framebuffer bound before begin()
};

} // namespace app
