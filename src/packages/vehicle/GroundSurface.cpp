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

Surface surfaceAt(const engine::Vec3& point) {
    const auto* surfaces = engine::World::current().system<GroundSurfaces>();
    if (!surfaces) {
        return Surface::Grass;
    }
    Surface found = Surface::Grass;
    float highest = -INFINITY;
    for (const engine::Ref<GroundSurface>& ref : surfaces->all()) {
        const GroundSurface* s = ref.get();
        if (s && s->covers(point) && s->top() > highest) {
            highest = s->top();
            found = s->surface;
        }
    }
    return found;
}

bool isDusty(Surface surface) {
    return surface == Surface::Soil || surface == Surface::Gravel;
}

} // namespace packages::vehicle
