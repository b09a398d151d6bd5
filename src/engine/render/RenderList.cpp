#include "engine/render/RenderList.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <tuple>

namespace engine {

// One walk up the parents, composing local matrices, rather than one walk each for position,
// rotation and scale: a scene draws thousands of renderers every frame.
glm::mat4 worldMatrix(const Transform& transform) {
    glm::mat4 local = glm::scale(glm::translate(glm::mat4(1), transform.localPosition()) *
                                     glm::mat4_cast(transform.localRotation()),
                                 transform.localScale());
    const Transform* parent = transform.parent();
    return parent ? worldMatrix(*parent) * local : local;
}

RenderList buildRenderList() {
    RenderList list;
    for (Camera* camera : Camera::activeCameras()) {
        list.views.push_back({camera, camera->viewMatrix(), camera->projectionMatrix(),
                              camera->transform().position(), camera->rect, camera->clear,
                              camera->background});
    }

    using Key = std::tuple<const Mesh*, const Material*, bool>;
    std::map<Key, std::size_t> batchOf;
    for (MeshRenderer* renderer : World::current().findObjectsOfType<MeshRenderer>()) {
        MeshRenderer& r = *renderer;
        const std::shared_ptr<Material>& material = r.drawnMaterial();
        if (!r.mesh || !material) {
            continue;
        }
        Key key{r.mesh.get(), material.get(), r.castShadows};
        auto [it, added] = batchOf.try_emplace(key, list.batches.size());
        if (added) {
            list.batches.push_back({r.mesh, material, r.castShadows, {}});
        }
        list.batches[it->second].worlds.push_back(worldMatrix(r.transform()));
    }
    std::stable_partition(list.batches.begin(), list.batches.end(), [](const RenderBatch& b) {
        return b.material->shading != Shading::Transparent;
    });

    for (Light* l : World::current().findObjectsOfType<Light>()) {
        list.lights.push_back({l->type, l->transform().position(), l->transform().forward(),
                               l->color, l->intensity, l->range, l->spotAngle});
    }

    const RenderSettings& settings = RenderSettings::current();
    list.skybox = settings.skybox();
    list.ambientColor = settings.ambientColor;
    list.fog = settings.fog;
    list.shadows = settings.shadows;
    return list;
}

} // namespace engine
