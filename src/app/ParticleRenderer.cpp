/*
 * Draws a view's particles from one shared instance buffer. Each batch is sorted by distance and
 * appended to a single array, which is uploaded once; then every batch that has particles is drawn
 * from its own stretch of the buffer. The vertex shader spreads a square around each particle, and
 * the fragment shader textures or shapes it, then lights and fogs it. Batches keep the order of
 * the list, so sorting holds within a batch and not between batches. The arrays are members so
 * their storage is reused; their contents are rebuilt on each draw.
 */
#include "app/ParticleRenderer.hpp"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace app {
namespace {

// These slots must match the layout locations in the vertex shader.
constexpr GLuint centreSlot = 0; // xyz and the size
constexpr GLuint colorSlot = 1;

// The instances go to the GPU as they lie in memory: position and size, then the colour.
static_assert(sizeof(engine::ParticleInstance) == 8 * sizeof(float));
// Eight floats make a stride of 32 bytes, with the colour 16 bytes in.
static_assert(offsetof(engine::ParticleInstance, color) == 4 * sizeof(float));

// Four corners from the vertex number, spread along the camera's right and up.
const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 aCentre;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vec2 offset = corner - 0.5;
    vec3 world = aCentre.xyz + (uCameraRight * offset.x + uCameraUp * offset.y) * aCentre.w;
    vUv = vec2(corner.x, 1.0 - corner.y);
    vColor = aColor;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The soft puff: alpha falls off as (1 - r^2)^2 from the centre, nothing at the rim, with a
// faint lumpiness from the angle so neighbours do not look stamped from one coin.
const char* fragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform vec3 uLight;
uniform vec3 uCamera;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
    vec4 color = clamp(vColor, 0.0, 1.0);
    if (uTextured) {
        color *= texture(uTexture, vUv);
    } else {
        vec2 d = vUv * 2.0 - 1.0;
        float angle = atan(d.y, d.x);
        float lumps = 1.0 + 0.12 * sin(angle * 5.0 + vWorld.x * 3.0) * sin(angle * 3.0 - vWorld.z * 2.0);
        float soft = max(1.0 - dot(d, d) * lumps, 0.0);
        color.a *= soft * soft;
    }
    if (color.a < 0.004) {
        discard;
    }
    color.rgb = min(color.rgb * uLight, vec3(1.0));
    if (uFog) {
        float distance = length(vWorld - uCamera);
        float clear = clamp((uFogRange.y - distance) / max(uFogRange.y - uFogRange.x, 1e-4),
                            0.0, 1.0);
        color.rgb = mix(uFogColor, color.rgb, clear);
    }
    outColor = color;
}
)";

} // namespace

// Members are initialised in the order they are declared, so the program must stay ahead of the
// uniform locations looked up from it. The texture store is held by reference and must outlive
// this object.
ParticleRenderer::ParticleRenderer(GpuTextures& textures)
    : textures_(textures), program_("particle", vertexShader, fragmentShader),
      viewProjection_(program_.uniform("uViewProjection")),
      cameraRight_(program_.uniform("uCameraRight")), cameraUp_(program_.uniform("uCameraUp")),
      camera_(program_.uniform("uCamera")), texture_(program_.uniform("uTexture")),
      textured_(program_.uniform("uTextured")), light_(program_.uniform("uLight")),
      fog_(program_.uniform("uFog")), fogColor_(program_.uniform("uFogColor")),
      fogRange_(program_.uniform("uFogRange")) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr GLsizei stride = sizeof(engine::ParticleInstance);
    glEnableVertexAttribArray(centreSlot);
    glVertexAttribPointer(centreSlot, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    // Moves on once per instance, so the four corners share one particle. With the default of 0
    // each corner would read a different one.
    glVertexAttribDivisor(centreSlot, 1);
    glEnableVertexAttribArray(colorSlot);
    glVertexAttribPointer(colorSlot, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::ParticleInstance, color)));
    glVertexAttribDivisor(colorSlot, 1);
    glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

// Changes GL state and does not restore what it found: it leaves depth testing and depth writes
// on, blending off and culling on, with its program and array buffer still bound.
void ParticleRenderer::draw(const engine::RenderList& list, const engine::CameraView& view) {
    // A view without area drew nothing, and left the viewport of the one before.
    if (list.particles.empty() || view.rect.width <= 0 || view.rect.height <= 0) {
        return;
    }
    // Farthest first within each batch, so nearer puffs blend over farther ones.
    sorted_.clear();
    // Running totals: batches of 3, 0 and 2 particles give 3, 3, 5, so they start at 0, 3 and 3
    // and the empty one is skipped.
    ends_.clear();
    for (const engine::ParticleBatch& batch : list.particles) {
        order_.clear();
        for (const engine::ParticleInstance& p : batch.instances) {
            // Sorts small pairs of distance and pointer instead of whole instances. The pointers
            // lead into the list's batches, which must not change during the draw.
            order_.emplace_back(glm::distance(p.position, view.position), &p);
        }
        std::sort(order_.begin(), order_.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [distance, p] : order_) {
            sorted_.push_back(*p);
        }
        ends_.push_back(sorted_.size());
    }

    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.projection * view.view));
    const glm::mat4& v = view.view;
    // The rows of the view matrix's rotation are the camera's axes in world space. glm indexes by
    // column first, so a row is read across three columns.
    glUniform3f(cameraRight_, v[0][0], v[1][0], v[2][0]);
    glUniform3f(cameraUp_, v[0][1], v[1][1], v[2][1]);
    glUniform3f(camera_, view.position.x, view.position.y, view.position.z);
    glUniform1i(texture_, 0);
    // Lit as the ground is, from above, so dust looks as light or dark as the earth it rose
    // from, by day and by night alike.
    engine::Vec3 light{list.ambientColor.r, list.ambientColor.g, list.ambientColor.b};
    for (const engine::LightView& l : list.lights) {
        if (l.type == engine::LightType::Directional) {
            engine::Vec3 color{l.color.r, l.color.g, l.color.b};
            // The direction is the way the light travels, so straight down has y = -1 and counts
            // in full. With y = -0.5 and intensity 1.2 it adds 0.6 of its colour; light from below
            // adds nothing.
            light += color * (l.intensity * std::max(-l.direction.y, 0.0f));
        }
    }
    glUniform3f(light_, light.x, light.y, light.z);
    const engine::Fog& fog = list.fog;
    glUniform1i(fog_, fog.enabled ? 1 : 0);
    // The shader mixes the fog in after limiting the lit colour to 1, so the fog's own colour is
    // limited here.
    glUniform3f(fogColor_, std::clamp(fog.color.r, 0.0f, 1.0f), std::clamp(fog.color.g, 0.0f, 1.0f),
                std::clamp(fog.color.b, 0.0f, 1.0f));
    // With a start of 50 and an end of 150, a particle 100 away is half fog.
    glUniform2f(fogRange_, fog.start, fog.end);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Replaces the whole storage, so the driver need not wait for earlier draws that still read
    // the old data.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(sorted_.size() * sizeof(engine::ParticleInstance)),
                 sorted_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // With depth writes on, the see-through rim of a near puff would block farther particles drawn
    // after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque background stays opaque: 0.3 over 1 gives 0.3 + 0.7 =
    // 1, where the colour's factors would give 0.79.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t first = 0;
    for (std::size_t b = 0; b < list.particles.size(); ++b) {
        const engine::ParticleBatch& batch = list.particles[b];
        std::size_t count = ends_[b] - first;
        if (count > 0) {
            glUniform1i(textured_, batch.texture ? 1 : 0);
            // Interface sampling stops at the edges, so a sprite's opposite border does not bleed
            // in.
            textures_.bind(0, batch.texture, Sampling::Interface);
            // The instance attributes start at this batch's first particle.
            std::size_t offset = first * sizeof(engine::ParticleInstance);
            // GL ES 3.0 has no draw call with a first instance, so the pointers are moved instead.
            // A batch starting at particle 3 begins at byte 96, its colour at 112.
            glVertexAttribPointer(centreSlot, 4, GL_FLOAT, GL_FALSE,
                                  sizeof(engine::ParticleInstance),
                                  reinterpret_cast<const void*>(offset));
            glVertexAttribPointer(
                colorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(engine::ParticleInstance),
                reinterpret_cast<const void*>(offset + offsetof(engine::ParticleInstance, color)));
            // Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), in the order a
            // strip needs.
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
        }
        first = ends_[b];
    }
    // Clearing the depth buffer obeys this mask too, so leaving it off would keep the next clear
    // from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

} // namespace app
