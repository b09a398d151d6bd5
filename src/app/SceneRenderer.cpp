/*
 * Draws a frame's render list with OpenGL ES: meshes in instanced batches, sky, sun shadows and
 * particles, for each camera view in turn. draw first packs the batches' world matrices into one
 * buffer and notes in ranges_ where each batch's run lies, then fills the shadow map, then goes
 * through the views. The shadow pass leaves shadowLight_ and shadowBox_ behind for setLights to
 * hand to the mesh shader, so it must come before them. Meshes are uploaded when a draw first
 * needs them and cached by address with a weak reference; endFrame, meant to be called once per
 * frame, frees the copies whose mesh is gone. Everything here, construction and destruction
 * included, needs the GL context to be current.
 */
#include "app/SceneRenderer.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace app {
namespace {

// At 60 frames a second this looks for dead meshes about every two seconds.
constexpr int pruneEveryFrames = 120;
// The slots repeat the layout locations in the mesh vertex shader, and the two must change
// together.
constexpr GLuint positionSlot = 0;
constexpr GLuint normalSlot = 1;
constexpr GLuint uvSlot = 2;
// The matrix goes in as four vec4 columns in slots 3 to 6, so the next free slot is 7.
constexpr GLuint worldSlot = 3; // a mat4: four slots

const char* meshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aWorld;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // World matrices are rotation times scale: the inverse transpose is the matrix itself
    // with each axis divided by its squared scale.
    mat3 axes = mat3(aWorld);
    vec3 squared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vNormal = axes * (aNormal / max(squared, vec3(1e-12)));
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    // Looked up a little off the surface, so it never shadows itself (acne).
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
)";

// Shades a mesh pixel: lights if uLit, then fog by distance from the camera. The sizes 4 and 8
// bound what setLights may count, so they go together with maxDirectionalLights and
// maxPointLights. A point light at half its range still gives (1 - 0.5^4)^2, about 0.88, and
// nothing at its end. For a spot, a grazing facing of 0.1 is raised to 0.6. Fog is linear: from 10
// to 50, a pixel 20 away keeps (50 - 20) / 40 = 0.75 of its colour. Points outside the shadow map
// count as sunlit.
const char* meshFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform int uShadowLight;
uniform float uShadowTexel;
uniform vec2 uShadowFade;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uCamera;
uniform vec3 uAmbient;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[4];
uniform vec3 uDirectionalColor[4];
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform vec3 uPointDirection[8];
uniform float uPointCone[8];
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
// How much of the sun reaches this point: sixteen bilinear depth compares over four texels
// soften the edge, and the shadows fade out before the end of the map's reach.
float sunlight(float away) {
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) {
        return 1.0;
    }
    float lit = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            vec2 at = vShadow.xy + (vec2(float(x), float(y)) - 1.5) * uShadowTexel;
            lit += texture(uShadowMap, vec3(at, vShadow.z));
        }
    }
    return mix(lit / 16.0, 1.0, smoothstep(uShadowFade.x, uShadowFade.y, away));
}
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    float away = length(vWorld - uCamera);
    if (uLit) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < uDirectionalCount; ++i) {
            float facing = max(dot(n, -uDirectionalDirection[i]), 0.0);
            if (i == uShadowLight && facing > 0.0) {
                facing *= sunlight(away);
            }
            light += uDirectionalColor[i] * facing;
        }
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPosition[i] - vWorld;
            float distance = length(toLight);
            vec3 towards = toLight / max(distance, 1e-4);
            // Nearly full over most of the range, then smoothly down to nothing at its end.
            float reach = clamp(1.0 - pow(distance / uPointRange[i], 4.0), 0.0, 1.0);
            float facing = max(dot(n, towards), 0.0);
            // The cone's cosine; below -1 a point light, lit all round.
            float cone = uPointCone[i];
            float inside = 1.0;
            if (cone >= -1.0) {
                // A lamp lights the road it looks along: the ground far ahead, met at a grazing
                // angle, still takes most of it. The cone's edge is soft.
                facing = min(facing * 6.0, 1.0);
                inside = smoothstep(cone, mix(cone, 1.0, 0.4), dot(-towards, uPointDirection[i]));
            }
            light += uPointColor[i] * facing * reach * reach * inside;
        }
        color *= light;
    }
    if (uFog) {
        float clear = clamp((uFogRange.y - away) / max(uFogRange.y - uFogRange.x, 1e-4),
                            0.0, 1.0);
        color = mix(uFogColor, color, clear);
    }
    outColor = vec4(color, base.a);
}
)";

// One triangle over the whole view; the texture's top row at the view's top.
const char* skyVertexShader = R"(#version 300 es
uniform vec4 uUvTransform;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vec2 uv = vec2(corner.x * 0.5 + 0.5, 0.5 - corner.y * 0.5);
    vUv = uv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The sky takes neither light nor fog, just its material's colour times the texture.
const char* skyFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 outColor;
void main() {
    outColor = uColor * texture(uTexture, vUv);
}
)";

// The determinant is negative when an odd number of axes is flipped. Scale (-1, 1, 1) gives -1 and
// is mirrored; (-1, -1, 1) gives 1, a plain half turn that keeps the winding. A zero scale counts
// as not mirrored.
bool mirrored(const glm::mat4& world) {
    return glm::determinant(glm::mat3(world)) < 0;
}

// Limits a value to 0..1. A NaN fails the first comparison and becomes 0, so it never reaches the
// rounding in viewportPixels.
float unit(float v) {
    return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f;
}

// For colours that are shown as they are. Light colours do not pass through here, as their
// intensity may lift them above 1.
std::array<float, 4> clamped(const engine::Color& c) {
    return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

void setColor(GLint location, const engine::Color& c) {
    auto v = clamped(c);
    glUniform4f(location, v[0], v[1], v[2], v[3]);
}

// Packed as the shaders unpack it: xy is the tiling, zw the offset.
void setUvTransform(GLint location, const engine::Material& m) {
    glUniform4f(location, m.tiling.x, m.tiling.y, m.offset.x, m.offset.y);
}

// The view's part of the screen in pixels; fractions beyond the screen are cut off.
std::array<GLint, 4> viewportPixels(const engine::ViewportRect& r, int width, int height) {
    // Both edges are rounded and the size is their difference, so views that share an edge meet
    // without a gap or an overlap. On a screen 101 wide, two halves meet at 50.5, rounded to 51:
    // the left gets 51 pixels and the right 50. Rounding each width by itself would give 51 twice.
    auto x0 = static_cast<GLint>(std::lround(unit(r.x) * static_cast<float>(width)));
    auto y0 = static_cast<GLint>(std::lround(unit(r.y) * static_cast<float>(height)));
    auto x1 = static_cast<GLint>(std::lround(unit(r.x + r.width) * static_cast<float>(width)));
    auto y1 = static_cast<GLint>(std::lround(unit(r.y + r.height) * static_cast<float>(height)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The view the shadows are fitted to: the largest on screen, those that draw a scene of their own
// (clearing to the sky or a colour) before overlays.
const engine::CameraView* mainView(const std::vector<engine::CameraView>& views, int width,
                                   int height) {
    // Stays null only when there are no views.
    const engine::CameraView* best = nullptr;
    // Pairs compare by their first member, so a view with its own clear beats a bigger one
    // without. A 960x540 view that clears to the sky wins over a full-screen one that clears depth
    // alone.
    auto rank = [&](const engine::CameraView& v) {
        auto [x, y, w, h] = viewportPixels(v.rect, width, height);
        // The widths and heights are held at 0 or more, as a rectangle with a negative size would
        // otherwise yield a false area.
        bool own = v.clear == engine::CameraClear::Sky || v.clear == engine::CameraClear::Color;
        return std::pair(own, static_cast<long>(std::max(w, 0)) * std::max(h, 0));
    };
    for (const engine::CameraView& v : views) {
        // The strict comparison keeps the earlier view on a tie.
        if (!best || rank(v) > rank(*best)) {
            best = &v;
        }
    }
    return best;
}

// The sun: the brightest of the directional lights the renderer keeps, by its place among them;
// -1 when none shines.
int sunOf(const std::vector<engine::LightView>& lights) {
    // The place counts directional lights alone, in list order, just as setLights fills its
    // arrays; the shader compares it with its loop index. For a point light followed by
    // directional lights of brightness 0.5 and 1, the answer is 1, not 2.
    int sun = -1;
    int directional = 0;
    float brightest = 0;
    for (const engine::LightView& light : lights) {
        if (light.type != engine::LightType::Directional) {
            continue;
        }
        // Lights past the limit are not sent to the shader, so one of them must not become the
        // sun.
        if (directional >= SceneRenderer::maxDirectionalLights) {
            break;
        }
        // Intensity 2 with colour (0.5, 0.2, 0.1) has brightness 1. As brightest starts at 0, a
        // black or switched-down light is never chosen, and the first of equals wins.
        float brightness =
            light.intensity * std::max({light.color.r, light.color.g, light.color.b});
        if (brightness > brightest) {
            brightest = brightness;
            sun = directional;
        }
        ++directional;
    }
    return sun;
}

// Turns a place given by sunOf back into its light. The list must not be empty, because the
// fallback reads its first entry.
const engine::LightView& directionalLight(const std::vector<engine::LightView>& lights, int place) {
    for (const engine::LightView& light : lights) {
        // place goes down only at directional lights, since && skips the decrement for the others.
        // With place 1, the first directional light lowers it to 0 and the second is returned.
        if (light.type == engine::LightType::Directional && place-- == 0) {
            return light;
        }
    }
    return lights.front();
}

} // namespace

SceneRenderer::SceneRenderer(GpuTextures& textures)
    : textures_(textures), meshProgram_("mesh", meshVertexShader, meshFragmentShader),
      skyProgram_("sky", skyVertexShader, skyFragmentShader) {
    const GlProgram& p = meshProgram_;
    // The values are matched by position, so this order has to follow the fields of u_; a swapped
    // pair would still compile and set the wrong uniform.
    u_ = {p.uniform("uViewProjection"),
          p.uniform("uCamera"),
          p.uniform("uUvTransform"),
          p.uniform("uColor"),
          p.uniform("uTexture"),
          p.uniform("uLit"),
          p.uniform("uAmbient"),
          p.uniform("uDirectionalCount"),
          p.uniform("uDirectionalDirection"),
          p.uniform("uDirectionalColor"),
          p.uniform("uPointCount"),
          p.uniform("uPointPosition"),
          p.uniform("uPointColor"),
          p.uniform("uPointRange"),
          p.uniform("uPointDirection"),
          p.uniform("uPointCone"),
          p.uniform("uFog"),
          p.uniform("uFogColor"),
          p.uniform("uFogRange"),
          p.uniform("uShadowMatrix"),
          p.uniform("uShadowMap"),
          p.uniform("uShadowLight"),
          p.uniform("uShadowTexel"),
          p.uniform("uShadowNormalOffset"),
          p.uniform("uShadowFade")};
    skyColor_ = skyProgram_.uniform("uColor");
    skyTexture_ = skyProgram_.uniform("uTexture");
    skyUvTransform_ = skyProgram_.uniform("uUvTransform");
    // The sky's vertex array stays without attributes: its shader builds the corners from
    // gl_VertexID.
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &transparentBuffer_);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [key, mesh] : meshes_) {
        releaseMesh(mesh);
    }
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &transparentBuffer_);
}

// Frees the GL objects but leaves the map entry, which the caller erases or drops with the map. An
// entry that was never uploaded has names of 0, which GL ignores on deletion.
void SceneRenderer::releaseMesh(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
}

// Gives the GPU copy of a mesh, uploading it at first sight. Vertices and indices are read just
// that once, so later changes to the same mesh object do not show. The result may have no indices
// to draw, which callers check through indexCount.
const SceneRenderer::GpuMesh* SceneRenderer::meshFor(const std::shared_ptr<engine::Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        // The address alone is not proof: a new mesh may be allocated where a dead one was. The
        // weak reference of the dead one then locks to null, differs from the new mesh, and the
        // stale copy is replaced.
        if (it->second.source.lock() == mesh) {
            return &it->second;
        }
        releaseMesh(it->second);
        meshes_.erase(it);
    }
    GpuMesh& gpu = meshes_[mesh.get()];
    gpu.source = mesh;

    const engine::Mesh& m = *mesh;
    std::size_t count = m.positions.size();
    // Checked before the upload, since an index past the vertices would make the GPU read outside
    // the buffer. The count must also make whole triangles.
    bool indicesFit =
        m.indices.size() % 3 == 0 &&
        std::all_of(m.indices.begin(), m.indices.end(), [&](std::uint32_t i) { return i < count; });
    if (!indicesFit) {
        engine::log::warning("The mesh \"" + m.name +
                             "\" has indices beyond its vertices: it is not drawn.");
        // The empty entry stays cached, so the warning is not repeated on each draw while the mesh
        // lives.
        return &gpu;
    }
    // Eight floats per vertex, interleaved: position, normal, texture coordinates. Missing normals
    // point up and missing coordinates are 0, so short arrays are allowed.
    std::vector<float> data;
    data.reserve(count * 8);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Vec3 n = i < m.normals.size() ? m.normals[i] : engine::Vec3(0, 1, 0);
        engine::Vec2 uv = i < m.uvs.size() ? m.uvs[i] : engine::Vec2(0, 0);
        data.insert(data.end(), {m.positions[i].x, m.positions[i].y, m.positions[i].z, n.x, n.y,
                                 n.z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    // The vertex array records the attribute setup and the index buffer bound below, so it has to
    // be bound before them.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(positionSlot);
    glVertexAttribPointer(positionSlot, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(normalSlot);
    glVertexAttribPointer(normalSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(uvSlot);
    glVertexAttribPointer(uvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    // A divisor of 1 moves the matrix on once per instance. Where the columns are read from is
    // left to bindInstances, as it changes from draw to draw.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(worldSlot + c);
        glVertexAttribDivisor(worldSlot + c, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(m.indices.size());
    return &gpu;
}

void SceneRenderer::draw(const engine::RenderList& list, int width, int height) {
    // A clear is cut to the scissor rectangle, so it has to be off for the whole screen to turn
    // black.
    glDisable(GL_SCISSOR_TEST);
    if (list.views.empty()) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Each batch's instances in two runs: as modelled, then mirrored (a negative scale turns
    // the triangles' winding over, so those draw with the other front face).
    instances_.clear();
    // Kept in step with list.batches: ranges_[b] belongs to batch b. Transparent batches get a
    // range too, which keeps the indices equal.
    ranges_.clear();
    for (const engine::RenderBatch& batch : list.batches) {
        std::size_t first = instances_.size();
        for (const glm::mat4& world : batch.worlds) {
            if (!mirrored(world)) {
                instances_.push_back(world);
            }
        }
        std::size_t upright = instances_.size() - first;
        for (const glm::mat4& world : batch.worlds) {
            if (mirrored(world)) {
                instances_.push_back(world);
            }
        }
        // With first = 10 and three instances of which the second is mirrored, the upright ones
        // lie at 10 and 11, the mirrored one at 12, and the range is {10, 2, 1}.
        ranges_.push_back({first, upright, batch.worlds.size() - upright});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(glm::mat4)),
                 instances_.data(), GL_STREAM_DRAW);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise triangles face the viewer; drawBatch and drawCasters turn this over for mirrored
    // runs.
    glFrontFace(GL_CW);
    // Needs the instance buffer and ranges_ from above, and runs once for the frame: the views
    // share one map, fitted to the main one.
    drawShadows(list, width, height);
    for (const engine::CameraView& view : list.views) {
        drawView(list, view, width, height);
        // Drawn view by view, so that a later overlay view lands on top of the particles of the
        // views before it.
        particles_.draw(list, view);
    }
    // Leaves plain state behind, so that whatever is drawn next does not inherit the culling,
    // depth test or blending from here.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void SceneRenderer::drawView(const engine::RenderList& list, const engine::CameraView& view,
                             int width, int height) {
    auto [x, y, w, h] = viewportPixels(view.rect, width, height);
    // An empty or inverted rectangle has nothing to show, and glViewport rejects negative sizes.
    if (w <= 0 || h <= 0) {
        return;
    }
    glViewport(x, y, w, h);
    // The viewport does not limit glClear but the scissor does; without it, a small view would
    // wipe the whole screen.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    auto background = clamped(view.background);
    glClearColor(background[0], background[1], background[2], 1);
    switch (view.clear) {
    case engine::CameraClear::Sky:
    case engine::CameraClear::Color:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case engine::CameraClear::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case engine::CameraClear::Nothing:
        break;
    }
    // Without a skybox, the view keeps the background colour from the clear.
    if (view.clear == engine::CameraClear::Sky && list.skybox) {
        drawSky(*list.skybox);
    }

    // drawSky switches programs, and uniforms go to the program in use, so this has to follow it.
    glUseProgram(meshProgram_.id());
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.projection * view.view));
    glUniform3f(u_.camera, view.position.x, view.position.y, view.position.z);
    glUniform1i(u_.texture, 0);
    setLights(list);
    // Also undoes drawSky, which leaves the depth test off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);

    // Solid batches are drawn at once and fill the depth buffer; transparent ones wait, so that
    // they blend over finished surfaces and are hidden behind nearer ones.
    std::vector<std::size_t> transparent;
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const engine::RenderBatch& batch = list.batches[b];
        if (batch.material->shading == engine::Shading::Transparent) {
            transparent.push_back(b);
            continue;
        }
        const Range& r = ranges_[b];
        // The front face cannot change within a draw call, hence one call for each winding.
        drawBatch(batch, instanceBuffer_, r.first, r.upright, false);
        drawBatch(batch, instanceBuffer_, r.first + r.upright, r.mirrored, true);
    }
    if (transparent.empty()) {
        return;
    }

    // Farthest first, instances within a batch and batches by their farthest instance; runs
    // break where the mirroring changes.
    struct Run {
        // first counts within sorted_. farthest is that of the whole batch, not of the run, so the
        // runs of a batch share one sort key.
        std::size_t batch, first, count;
        bool mirrored;
        float farthest;
    };
    std::vector<Run> runs;
    sorted_.clear();
    std::vector<std::pair<float, const glm::mat4*>> order;
    for (std::size_t b : transparent) {
        order.clear();
        for (const glm::mat4& world : list.batches[b].worlds) {
            // The fourth column is the instance's position, so distance is measured to its origin.
            // The pointers stay valid because the list does not change while it is drawn.
            order.emplace_back(glm::distance(glm::vec3(world[3]), view.position), &world);
        }
        std::sort(order.begin(), order.end(),
                  [](const auto& a, const auto& c) { return a.first > c.first; });
        float farthest = order.empty() ? 0 : order[0].first;
        for (const auto& [distance, world] : order) {
            bool flip = mirrored(*world);
            // Instances at distances 9 and 7 upright, 5 mirrored and 3 upright give three runs of
            // 2, 1 and 1. Joining the upright ones would break the order.
            if (runs.empty() || runs.back().batch != b || runs.back().mirrored != flip) {
                runs.push_back({b, sorted_.size(), 0, flip, farthest});
            }
            ++runs.back().count;
            sorted_.push_back(*world);
        }
    }
    // Stability matters: runs of one batch have equal keys and must keep their far-to-near order.
    // A batch at 30 and 10 is drawn whole before a batch at 20.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run& a, const Run& c) { return a.farthest > c.farthest; });
    // The order depends on the camera, so this buffer is refilled for each view with transparent
    // instances. instanceBuffer_ stays as it is, since later views still draw from it.
    glBindBuffer(GL_ARRAY_BUFFER, transparentBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sorted_.size() * sizeof(glm::mat4)),
                 sorted_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Still tested against the solid surfaces, but not written, so one transparent surface does
    // not cut out another.
    glDepthMask(GL_FALSE);
    for (const Run& run : runs) {
        drawBatch(list.batches[run.batch], transparentBuffer_, run.first, run.count, run.mirrored);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::drawSky(const engine::Material& sky) {
    // The sky triangle runs counter-clockwise, from (-1, -1) to (3, -1) to (-1, 3), and would be
    // culled as a back face while clockwise is the front.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // Leaves the cleared depth alone, so that the scene's meshes all come in front of the sky.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(skyProgram_.id());
    setColor(skyColor_, sky.color);
    setUvTransform(skyUvTransform_, sky);
    glUniform1i(skyTexture_, 0);
    // Clamped: the top row must not blend with the bottom one.
    textures_.bind(0, sky.mainTexture, Sampling::Interface);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::drawShadows(const engine::RenderList& list, int width, int height) {
    int sun = list.shadows ? sunOf(list.lights) : -1;
    const engine::CameraView* view = mainView(list.views, width, height);
    // Reset first, so that a frame without a sun or with shadows off does not use the last frame's
    // map. No loop index in the shader equals -1, so the old box that setLights still sends has no
    // effect.
    shadowLight_ = -1;
    if (sun < 0 || !view) {
        return;
    }
    shadowBox_ =
        fitShadowBox(view->view, view->projection, directionalLight(list.lights, sun).direction,
                     shadowDistance, ShadowMap::size);
    shadowLight_ = sun;
    shadowMap_.begin(shadowBox_);
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const engine::RenderBatch& batch = list.batches[b];
        // Transparent surfaces cast no shadow; unlit ones do if their batch asks for it.
        if (!batch.castShadows || batch.material->shading == engine::Shading::Transparent) {
            continue;
        }
        const Range& r = ranges_[b];
        drawCasters(batch, r.first, r.upright, false);
        drawCasters(batch, r.first + r.upright, r.mirrored, true);
    }
    shadowMap_.end();
}

// Sets no program and no material: it relies on what shadowMap_.begin left active, so it belongs
// between begin and end.
void SceneRenderer::drawCasters(const engine::RenderBatch& batch, std::size_t firstInstance,
                                std::size_t count, bool mirrored) {
    const GpuMesh* mesh = count > 0 ? meshFor(batch.mesh) : nullptr;
    if (!mesh || mesh->indexCount == 0) {
        return;
    }
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    bindInstances(*mesh, instanceBuffer_, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

// Sends the lights, fog and shadow settings to the mesh program, which must be in use. Lights are
// taken in list order, and those past a limit are dropped.
void SceneRenderer::setLights(const engine::RenderList& list) {
    std::array<float, 3 * maxDirectionalLights> dirDirection{};
    std::array<float, 3 * maxDirectionalLights> dirColor{};
    std::array<float, 3 * maxPointLights> pointPosition{};
    std::array<float, 3 * maxPointLights> pointColor{};
    std::array<float, maxPointLights> pointRange{};
    std::array<float, 3 * maxPointLights> pointDirection{};
    std::array<float, maxPointLights> pointCone{};
    int directional = 0;
    int point = 0;
    for (const engine::LightView& light : list.lights) {
        std::array<float, 3> color{light.color.r * light.intensity, light.color.g * light.intensity,
                                   light.color.b * light.intensity};
        if (light.type == engine::LightType::Directional && directional < maxDirectionalLights) {
            // Vectors are packed three floats apiece, so the light at index 2 starts at 6.
            auto at = static_cast<std::size_t>(directional++) * 3;
            std::copy(color.begin(), color.end(), dirColor.begin() + static_cast<long>(at));
            dirDirection[at] = light.direction.x;
            dirDirection[at + 1] = light.direction.y;
            dirDirection[at + 2] = light.direction.z;
        } else if (light.type != engine::LightType::Directional && point < maxPointLights &&
                   light.range > 0) {
            auto at = static_cast<std::size_t>(point) * 3;
            std::copy(color.begin(), color.end(), pointColor.begin() + static_cast<long>(at));
            pointPosition[at] = light.position.x;
            pointPosition[at + 1] = light.position.y;
            pointPosition[at + 2] = light.position.z;
            pointDirection[at] = light.direction.x;
            pointDirection[at + 1] = light.direction.y;
            pointDirection[at + 2] = light.direction.z;
            // The shader compares cosines, so the full angle is halved first: 60 degrees gives cos
            // 30, about 0.87. No cosine is as low as -2, which therefore marks a point light.
            pointCone[static_cast<std::size_t>(point)] =
                light.type == engine::LightType::Spot
                    ? std::cos(glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) / 2))
                    : -2.0f;
            // The range was checked to be above 0, as the shader divides by it. The index moves on
            // here, after its last use for this light.
            pointRange[static_cast<std::size_t>(point++)] = light.range;
        }
    }
    glUniform3f(u_.ambient, list.ambientColor.r, list.ambientColor.g, list.ambientColor.b);
    glUniform1i(u_.directionalCount, directional);
    glUniform3fv(u_.directionalDirection, maxDirectionalLights, dirDirection.data());
    glUniform3fv(u_.directionalColor, maxDirectionalLights, dirColor.data());
    glUniform1i(u_.pointCount, point);
    glUniform3fv(u_.pointPosition, maxPointLights, pointPosition.data());
    glUniform3fv(u_.pointColor, maxPointLights, pointColor.data());
    glUniform1fv(u_.pointRange, maxPointLights, pointRange.data());
    glUniform3fv(u_.pointDirection, maxPointLights, pointDirection.data());
    glUniform1fv(u_.pointCone, maxPointLights, pointCone.data());
    const engine::Fog& fog = list.fog;
    glUniform1i(u_.fog, fog.enabled ? 1 : 0);
    auto fogColor = clamped(fog.color);
    glUniform3f(u_.fogColor, fogColor[0], fogColor[1], fogColor[2]);
    glUniform2f(u_.fogRange, fog.start, fog.end);

    glUniform1i(u_.shadowLight, shadowLight_);
    glUniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowBox_.mapMatrix));
    glUniform1f(u_.shadowTexel, 1.0f / ShadowMap::size);
    // Moves the lookup one and a half shadow texels along the normal, growing with the texel so
    // that coarser maps get a larger offset.
    glUniform1f(u_.shadowNormalOffset, 1.5f * shadowBox_.texelSize);
    // Shadows fade over the last fifth of the reach: for a distance of 50, from 40 to 50.
    glUniform2f(u_.shadowFade, 0.8f * shadowDistance, shadowDistance);
    // Set even with no sun: GL refuses to draw when samplers of different types, here the colour
    // texture and the depth comparison, share a unit.
    glUniform1i(u_.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    // Back to unit 0, so that a bind that picks no unit cannot replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

// Draws count instances of a batch, starting at firstInstance in the given buffer. The caller has
// set the mesh program, blending and depth state; mirrored must hold for the whole run.
void SceneRenderer::drawBatch(const engine::RenderBatch& batch, GLuint buffer,
                              std::size_t firstInstance, std::size_t count, bool mirrored) {
    if (count == 0) {
        return;
    }
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    const GpuMesh* mesh = meshFor(batch.mesh);
    if (!mesh || mesh->indexCount == 0) {
        return;
    }
    const engine::Material& m = *batch.material;
    setColor(u_.color, m.color);
    setUvTransform(u_.uvTransform, m);
    // Transparent materials are lit as well; Unlit alone skips the lights.
    glUniform1i(u_.lit, m.shading == engine::Shading::Unlit ? 0 : 1);
    textures_.bind(0, m.mainTexture, Sampling::Scene);

    bindInstances(*mesh, buffer, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

// Points the mesh's matrix columns at a run of instances. ES 3.0 draws have no first-instance
// argument, so the start goes into the offsets: instance 3 begins at 3 * 64 = 192 bytes, with its
// columns at 192, 208, 224 and 240.
void SceneRenderer::bindInstances(const GpuMesh& mesh, GLuint buffer, std::size_t firstInstance) {
    glBindVertexArray(mesh.vao);
    // Must come before the pointers, as glVertexAttribPointer takes the buffer bound at that
    // moment. The vertex array remembers them, so each draw sets them anew.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    std::size_t offset = firstInstance * sizeof(glm::mat4);
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribPointer(worldSlot + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(offset + c * sizeof(glm::vec4)));
    }
}

// Returns at once for 119 calls and prunes on the 120th. Weak references let meshes die while
// cached, so their GL objects may outlive them until then.
void SceneRenderer::endFrame() {
    if (++framesSincePrune_ < pruneEveryFrames) {
        return;
    }
    framesSincePrune_ = 0;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            releaseMesh(it->second);
            // erase gives the next entry, which keeps the loop valid after the removal.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace app
