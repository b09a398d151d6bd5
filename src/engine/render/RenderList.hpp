#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

namespace engine {

// One camera's view, with the matrices the window draws it with.
struct CameraView {
    const Camera* camera = nullptr;
    glm::mat4 view{1};
    glm::mat4 projection{1};
    Vec3 position{0, 0, 0};
    ViewportRect rect;
    CameraClear clear = CameraClear::Sky;
    Color background;
};

// Everything drawn with one mesh and one material: one instanced draw. Renderers that share
// both (the same assets, not equal copies) fall into one batch; a renderer with its own
// material is a batch of its own.
struct RenderBatch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool castShadows = true;
    std::vector<glm::mat4> worlds; // object to world, one per renderer
};

struct LightView {
    LightType type = LightType::Directional;
    Vec3 position{0, 0, 0};
    Vec3 direction{0, 0, 1}; // where the light shines, unit length
    Color color;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30; // spot lights: the cone's whole opening in degrees
};

// What the window draws this frame. Every view draws the same batches (there are no per-camera
// layers). Batches come in the order their first renderer is met in the scene (persistent
// objects first, parents before children), opaque ones before transparent ones, which the
// window may sort further per view.
struct RenderList {
    std::vector<CameraView> views; // lowest depth first: later views draw on top
    std::vector<RenderBatch> batches;
    std::vector<LightView> lights;
    std::vector<ParticleBatch> particles; // drawn after everything else, blended
    std::shared_ptr<Material> skybox;
    Color ambientColor;
    Fog fog;
    bool shadows = true; // the sun casts shadows from batches with castShadows
};

// The running engine's scene as it stands: active and enabled cameras, renderers with a mesh
// and a material, and lights, of active objects only.
RenderList buildRenderList();

// Object to world for a transform: position, rotation, then scale (as Transform places points).
glm::mat4 worldMatrix(const Transform& transform);

} // namespace engine
