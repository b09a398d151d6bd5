#include "packages/vehicle/GroundSurface.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace packages::vehicle {

void GroundSurface::reflect(engine::TypeBuilder<GroundSurface>& t) {
    t.field("surface", &GroundSurface::surface);
}

bool GroundSurface::covers(const engine::Vec3& point) const {
    engine::Vec3 local = transform().inverseTransformPoint(point);
    return std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f;
}

float GroundSurface::top() const {
    return transform().transformPoint({0, 0.5f, 0}).y;
}

void GroundSurface::onEnable() {
    engine::World::current().ensureSystem<GroundSurfaces>().add(*this);
}

void GroundSurface::onDisable() {
    if (auto* surfaces = engine::World::current().system<GroundSurfaces>()) {
        surfaces->remove(*this);
    }
}

void GroundSurfaces::add(GroundSurface& surface) {
    remove(surface);
    surfaces_.emplace_back(surface);
}

void GroundSurfaces::remove(GroundSurface& surface) {
    std::erase_if(surfaces_,
                  [&](const engine::Ref<GroundSurface>& s) { return s == &surface || !s; });
}

GroundAt groundAt(const engine::Vec3& point) {
    GroundAt found;
    const auto* surfaces = engine::World::current().system<GroundSurfaces>();
    if (!surfaces) {
        return found;
    }
    for (const engine::Ref<GroundSurface>& ref : surfaces->all()) {
        const GroundSurface* s = ref.get();
        if (s && s->covers(point) && s->top() > found.top) {
            found = {s->surface, s->top()};
        }
    }
    return found;
}

Surface surfaceAt(const engine::Vec3& point) {
    return groundAt(point).surface;
}

bool isDusty(Surface surface) {
    return surface == Surface::Soil || surface == Surface::Gravel;
}

float gripOn(Surface surface) {
    switch (surface) {
    case Surface::Grass:
        return 0.9f;
    case Surface::Soil:
        return 0.8f;
    case Surface::Gravel:
    case Surface::Asphalt:
        return 1;
    }
    return 1;
}

} // namespace packages::vehicle
