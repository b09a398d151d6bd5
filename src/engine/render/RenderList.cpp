#include "engine/render/RenderList.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderRegistry.hpp"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

glm::mat4 worldMatrix(const Transform& transform) {
    return transform.localToWorldMatrix();
}

// From the registry of renderers, not a walk of the scene, with world matrices each Transform
// keeps until it moves: a field holds many thousands of worked-ground patches.
RenderList buildRenderList() {
    RenderRegistry& registry = RenderRegistry::current();
    RenderList list;
    for (Camera* camera : Camera::activeCameras()) {
        list.views.push_back({camera, camera->viewMatrix(), camera->projectionMatrix(),
                              camera->transform().position(), camera->rect, camera->clear,
                              camera->background});
    }

    using Key = std::tuple<const Mesh*, const Material*, bool>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = std::hash<const Mesh*>()(std::get<0>(k));
            h = h * 31 + std::hash<const Material*>()(std::get<1>(k));
            return h * 2 + (std::get<2>(k) ? 1 : 0);
        }
    };
    std::unordered_map<Key, std::size_t, KeyHash> batchOf;
    // Each batch sized as it was last time, so a field's patches are copied in once.
    std::vector<std::size_t>& sizes = registry.batchSizes;
    list.batches.reserve(sizes.size());
    // Renderers come in runs of one batch (a field's patches), so the last one is tried first.
    Key lastKey{nullptr, nullptr, false};
    std::size_t lastBatch = 0;
    for (MeshRenderer* renderer : registry.renderers.items()) {
        MeshRenderer& r = *renderer;
        if (!r.isActiveAndEnabled()) {
            continue;
        }
        const std::shared_ptr<Material>& material = r.drawnMaterial();
        if (!r.mesh || !material) {
            continue;
        }
        Key key{r.mesh.get(), material.get(), r.castShadows};
        if (list.batches.empty() || key != lastKey) {
            auto [it, added] = batchOf.try_emplace(key, list.batches.size());
            if (added) {
                list.batches.push_back({r.mesh, material, r.castShadows, {}});
                std::size_t made = list.batches.size() - 1;
                list.batches.back().worlds.reserve(made < sizes.size() ? sizes[made] : 0);
            }
            lastKey = key;
            lastBatch = it->second;
        }
        list.batches[lastBatch].worlds.push_back(r.transform().localToWorldMatrix());
    }
    sizes.clear();
    for (const RenderBatch& b : list.batches) {
        sizes.push_back(b.worlds.size());
    }
    std::stable_partition(list.batches.begin(), list.batches.end(), [](const RenderBatch& b) {
        return b.material->shading != Shading::Transparent;
    });

    for (Light* l : registry.lights.items()) {
        if (l->isActiveAndEnabled()) {
            list.lights.push_back({l->type, l->transform().position(), l->transform().forward(),
                                   l->color, l->intensity, l->range, l->spotAngle});
        }
    }

    list.particles = buildParticleBatches();

    const RenderSettings& settings = RenderSettings::current();
    list.skybox = settings.skybox();
    list.ambientColor = settings.ambientColor;
    list.fog = settings.fog;
    list.shadows = settings.shadows;
    return list;
}

} // namespace engine
