/*
 * Sorts a scene's thin cube meshes into surfaces by material name once, then answers which of them
 * lie under a point. The height and the surface are tracked apart: a patch of an unlisted material
 * can raise the top without changing what the wheel rolls on.
 */
#include "packages/vehicle/Surface.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <cmath>
#include <string_view>

namespace packages::vehicle {

namespace {

constexpr float thinMetres = 0.1f;
constexpr float reachAbove = 0.5f;

std::optional<Surface> surfaceOf(std::string_view material) {
    for (std::string_view road : {"road", "yard"}) {
        if (material == road) {
            return Surface::Road;
        }
    }
    for (std::string_view soil : {"soil", "ploughed", "ploughPatch", "sown", "wet", "stubble"}) {
        if (material == soil) {
            return Surface::Soil;
        }
    }
    return std::nullopt;
}

} // namespace

float gripOn(Surface surface) {
    switch (surface) {
    case Surface::Road:
        return 1;
    case Surface::Grass:
        return 0.9f;
    case Surface::Soil:
        return 0.8f;
    }
    return 1;
}

SurfaceMap::SurfaceMap(const engine::Scene& scene) {
    scene.forEachObject([this](engine::GameObject& o) {
        auto* renderer = o.getComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->mesh || !renderer->sharedMaterial() ||
            renderer->mesh->name != "cube") {
            return;
        }
        engine::Vec3 size = o.transform().lossyScale();
        // A mirrored object has a negative scale, so the size is compared without its sign.
        if (std::abs(size.y) > thinMetres) {
            return;
        }
        patches_.push_back({&o, surfaceOf(renderer->sharedMaterial()->name)});
    });
}

SurfaceAt SurfaceMap::at(engine::Vec3 point) const {
    SurfaceAt found;
    float surfaceTop = std::numeric_limits<float>::lowest();
    for (const Patch& patch : patches_) {
        const engine::GameObject* o = patch.object.get();
        if (!o || !o->activeInHierarchy()) {
            continue;
        }
        const engine::Transform& t = o->transform();
        engine::Vec3 local = t.inverseTransformPoint(point);
        // The cube spans -0.5 to 0.5 in its own frame, so this test holds for turned and stretched
        // patches too.
        if (std::abs(local.x) > 0.5f || std::abs(local.z) > 0.5f) {
            continue;
        }
        float top = t.transformPoint({local.x, 0.5f, local.z}).y;
        // For a point at height 1, a top at 1.4 counts and one at 1.6 does not.
        if (top > point.y + reachAbove) {
            continue;
        }
        found.top = std::max(found.top, top);
        // Of two surfaces at the same height, the one gathered first stays.
        if (patch.surface && top > surfaceTop) {
            surfaceTop = top;
            found.surface = *patch.surface;
        }
    }
    return found;
}

} // namespace packages::vehicle
