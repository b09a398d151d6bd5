#pragma once

#include "app/GlProgram.hpp"
#include "app/GpuTextures.hpp"
#include "app/ParticleRenderer.hpp"
#include "app/ShadowMap.hpp"
#include "engine/render/RenderList.hpp"

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace app {

// Draws the engine's render list: each camera view in its part of the screen after its clear
// (the sky, a colour, depth only or nothing), opaque batches, then transparent ones blended from
// the farthest. Each batch is one instanced draw (two when some of its instances are mirrored by
// a negative scale); meshes are uploaded once per Mesh object.
// Lit materials take Lambert light from the directional and point lights over the ambient
// colour; point and spot lights keep nearly their full strength over most of their range and
// fade smoothly to nothing at its end, and a spot lights the ground it looks along even at a
// grazing angle (a headlight's road ahead). The scene's fog fades by distance. The sun (the
// brightest directional light) casts shadows from batches with castShadows over the near part of
// the main view, fading out at shadowDistance. Needs a current GL ES 3 context for its whole life.
class SceneRenderer {
public:
    // Lights beyond these counts are left out (the first ones of the list are kept).
    static constexpr int maxDirectionalLights = 4;
    static constexpr int maxPointLights = 8;
    static constexpr float shadowDistance = 30;

    explicit SceneRenderer(GpuTextures& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Into the bound framebuffer of that size in pixels. Without views the screen clears to black.
    void draw(const engine::RenderList& list, int width, int height);
    // Once a frame: forgets meshes that no longer exist.
    void endFrame();

private:
    struct GpuMesh {
        std::weak_ptr<engine::Mesh> source;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    struct Uniforms {
        GLint viewProjection, camera, uvTransform, color, texture, lit;
        GLint ambient, directionalCount, directionalDirection, directionalColor;
        GLint pointCount, pointPosition, pointColor, pointRange, pointDirection, pointCone;
        GLint fog, fogColor, fogRange;
        GLint shadowMatrix, shadowMap, shadowLight, shadowTexel, shadowNormalOffset, shadowFade;
    };

    const GpuMesh* meshFor(const std::shared_ptr<engine::Mesh>& mesh);
    void releaseMesh(GpuMesh& mesh);
    void drawView(const engine::RenderList& list, const engine::CameraView& view, int width,
                  int height);
    void drawSky(const engine::Material& sky);
    void drawShadows(const engine::RenderList& list, int width, int height);
    void setLights(const engine::RenderList& list);
    void drawBatch(const engine::RenderBatch& batch, GLuint buffer, std::size_t firstInstance,
                   std::size_t count, bool mirrored);
    void drawCasters(const engine::RenderBatch& batch, std::size_t firstInstance, std::size_t count,
                     bool mirrored);
    // Binds the mesh's vertex array with its world matrices from the buffer's firstInstance.
    void bindInstances(const GpuMesh& mesh, GLuint buffer, std::size_t firstInstance);

    GpuTextures& textures_;
    GlProgram meshProgram_;
    GlProgram skyProgram_;
    Uniforms u_{};
    ShadowMap shadowMap_;
    ShadowBox shadowBox_;
    int shadowLight_ = -1; // the sun's place among the directional lights; -1: no shadows
    GLint skyColor_ = -1;
    GLint skyTexture_ = -1;
    GLint skyUvTransform_ = -1;
    GLuint skyVao_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint transparentBuffer_ = 0;
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::vector<glm::mat4> instances_;
    struct Range {
        std::size_t first, upright, mirrored; // into instances_
    };
    std::vector<Range> ranges_; // per batch
    std::vector<glm::mat4> sorted_;
    int framesSincePrune_ = 0;
    ParticleRenderer particles_{textures_};
};

} // namespace app
