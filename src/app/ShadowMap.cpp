/*
 * Fits an orthographic light box around the near part of a camera's view and owns the depth
 * texture that casters are rendered into. The fitting is plain arithmetic without GL calls; its
 * result carries one matrix for drawing casters and a matching one for looking the map up. Casters
 * are drawn between begin() and end(), which share the framebuffer binding saved in screen_.
 */
#include "app/ShadowMap.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace app {
namespace {

// A mat4 attribute takes four locations, one per column, so aWorld fills 3 to 6 and the vertex
// arrays drawn here must feed all four.
const char* casterVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aWorld;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * aWorld * vec4(aPosition, 1.0);
}
)";

const char* casterFragmentShader = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Takes clip-space coordinates from -1 to 1; the division by w undoes the perspective, without
// which the point would be scaled wrongly.
glm::vec3 unproject(const glm::mat4& inverse, float x, float y, float z) {
    glm::vec4 p = inverse * glm::vec4(x, y, z, 1);
    return glm::vec3(p) / p.w;
}

} // namespace

ShadowBox fitShadowBox(const glm::mat4& view, const glm::mat4& projection,
                       engine::Vec3 sunDirection, float distance, int mapSize, float casterReach) {
    // The view's corners from its near plane to `distance` (or its far plane, if nearer).
    glm::mat4 toView = glm::inverse(projection);
    glm::mat4 toWorld = glm::inverse(view);
    std::array<glm::vec3, 8> corners;
    std::size_t n = 0;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            glm::vec3 nearPoint = unproject(toView, x, y, -1);
            glm::vec3 farPoint = unproject(toView, x, y, 1);
            float nearDepth = std::fabs(nearPoint.z);
            float farDepth = std::fabs(farPoint.z);
            // Depth grows linearly along the edge from near to far corner, so t cuts the edge at
            // `distance`. With near 0.1, far 100 and distance 30, t is 29.9 / 99.9, about 0.3. The
            // clamp keeps a nearer far plane as it is.
            float t = farDepth > nearDepth
                          ? std::clamp((distance - nearDepth) / (farDepth - nearDepth), 0.0f, 1.0f)
                          : 1.0f;
            corners[n++] = glm::vec3(toWorld * glm::vec4(nearPoint, 1));
            corners[n++] =
                glm::vec3(toWorld * glm::vec4(nearPoint + (farPoint - nearPoint) * t, 1));
        }
    }
    glm::vec3 centre(0);
    for (const glm::vec3& c : corners) {
        centre += c / static_cast<float>(corners.size());
    }
    float radius = 0;
    for (const glm::vec3& c : corners) {
        radius = std::max(radius, glm::distance(c, centre));
    }
    // Whole half metres: rounding noise as the camera turns must not resize the box.
    radius = std::ceil(radius * 2) / 2;

    glm::vec3 forward = glm::normalize(sunDirection);
    // A sun that is nearly vertical would be almost parallel to the y axis and leave the cross
    // product close to zero, so z serves as the helper axis then.
    glm::vec3 up = std::fabs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::vec3 right = glm::normalize(glm::cross(up, forward));
    up = glm::cross(forward, right);

    // With radius 16 and a 2048 map a texel is 32 / 2048 = 0.015625 metres. Only x and y snap to
    // it, because depth does not choose a texel.
    float texel = 2 * radius / static_cast<float>(mapSize);
    float x = std::floor(glm::dot(centre, right) / texel) * texel;
    float y = std::floor(glm::dot(centre, up) / texel) * texel;
    float z = glm::dot(centre, forward);
    float nearZ = z - radius - casterReach;
    float farZ = z + radius;

    // Rows of the light's clip space: x and y across the box, depth along the sun's way.
    glm::mat4 m(0);
    // glm indexes columns first, so m[i][0] to m[i][2] fill the rows. Depth runs from -1 at nearZ
    // to 1 at farZ: with z 0, radius 16 and reach 60, the span is -76 to 16.
    for (int i = 0; i < 3; ++i) {
        m[i][0] = right[i] / radius;
        m[i][1] = up[i] / radius;
        m[i][2] = 2 * forward[i] / (farZ - nearZ);
    }
    m[3][0] = -x / radius;
    m[3][1] = -y / radius;
    m[3][2] = -(farZ + nearZ) / (farZ - nearZ);
    m[3][3] = 1;

    // Halves and shifts each axis, taking -1..1 to the 0..1 of texture coordinates and stored
    // depth.
    glm::mat4 toTexture(0.5f);
    toTexture[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1);
    return {m, toTexture * m, texel};
}

ShadowMap::ShadowMap() : program_("shadow caster", casterVertexShader, casterFragmentShader) {
    lightViewProjection_ = program_.uniform("uLightViewProjection");
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Linear filtering of a depth texture is only allowed in ES 3 with comparison on; a lookup
    // then gives the share of texels whose stored depth is not nearer than the reference.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // Until a sun casts, the map is cleared to the far plane: nothing is in shadow.
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::begin(const ShadowBox& box) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask and the scissor test, so both are set before it or old depths
    // could survive.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(program_.id());
    glUniformMatrix4fv(lightViewProjection_, 1, GL_FALSE, glm::value_ptr(box.lightViewProjection));
}

// Viewport, program, depth and blend state stay as the shadow pass left them, so the next pass has
// to set its own.
void ShadowMap::end() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_));
}

} // namespace app
