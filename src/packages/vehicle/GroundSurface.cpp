/*
 * Answers what the ground is made of and how high it lies at a point, from a per-world registry of
 * ground pieces. Pieces register when enabled and leave when disabled; at() passes over pieces by
 * their cached bounds and puts the rest to the exact footprint test. groundAt remembers the
 * registry it used last, so a registry has to clear that memory when it is destroyed.
 */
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
    // The unit box reaches half a unit either side of its middle; local height is ignored, so
    // points above and below count.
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

namespace {

// The world whose surfaces were looked up last: finding an engine system walks the world's list.
const engine::World* lastWorld = nullptr;
GroundSurfaces* lastSurfaces = nullptr;

} // namespace

GroundSurfaces::~GroundSurfaces() {
    // Without this a new world at the same address would match lastWorld, and groundAt would use a
    // destroyed registry.
    if (lastSurfaces == this) {
        lastWorld = nullptr;
        lastSurfaces = nullptr;
    }
}

void GroundSurfaces::add(GroundSurface& surface) {
    // Keeps one entry per surface however often it is added; the new entry starts unmeasured.
    remove(surface);
    pieces_.push_back({.surface = surface});
}

void GroundSurfaces::remove(GroundSurface& surface) {
    std::erase_if(pieces_, [&](const Piece& p) { return p.surface == &surface || !p.surface; });
}

// Turned about the vertical only, a piece's footprint is the same rectangle at every height, its
// bounds those of its corners; a margin far beyond rounding keeps every point it covers inside.
void GroundSurfaces::measure(Piece& piece, const GroundSurface& surface) {
    const engine::Transform& t = surface.transform();
    piece.measured = true;
    piece.measuredAt = engine::poseCheckpoint();
    engine::Quat turn = t.rotation();
    engine::Vec3 scale = t.lossyScale();
    // A rotation quaternion without x and z parts turns about y only. Other pieces, and those
    // scaled to zero width or depth, stay unbounded and are put to covers every time.
    piece.bounded = turn.x == 0 && turn.z == 0 && scale.x != 0 && scale.z != 0;
    if (!piece.bounded) {
        return;
    }
    piece.minX = piece.minZ = std::numeric_limits<float>::max();
    piece.maxX = piece.maxZ = std::numeric_limits<float>::lowest();
    for (float x : {-0.5f, 0.5f}) {
        for (float z : {-0.5f, 0.5f}) {
            engine::Vec3 corner = t.transformPoint({x, 0, z});
            piece.minX = std::min(piece.minX, corner.x);
            piece.maxX = std::max(piece.maxX, corner.x);
            piece.minZ = std::min(piece.minZ, corner.z);
            piece.maxZ = std::max(piece.maxZ, corner.z);
        }
    }
    float size = std::max(
        {std::abs(piece.minX), std::abs(piece.maxX), std::abs(piece.minZ), std::abs(piece.maxZ)});
    // Grows with the coordinates, as float rounding does: a farthest corner at 99 gives 0.01.
    float margin = 1e-4f * (1 + size);
    piece.minX -= margin;
    piece.maxX += margin;
    piece.minZ -= margin;
    piece.maxZ += margin;
    // An infinite or NaN bound makes the sum non-finite, and the piece then falls back to the
    // exact test.
    piece.bounded = std::isfinite(piece.minX + piece.maxX + piece.minZ + piece.maxZ);
}

GroundAt GroundSurfaces::at(const engine::Vec3& point) {
    GroundAt found;
    for (Piece& piece : pieces_) {
        const GroundSurface* s = piece.surface.get();
        if (!s) {
            continue;
        }
        if (!piece.measured || s->transform().movedSince(piece.measuredAt)) {
            measure(piece, *s);
        }
        // Only a quick rejection: a turned rectangle does not fill its bounds, so covers still
        // decides.
        if (piece.bounded && (point.x < piece.minX || point.x > piece.maxX ||
                              point.z < piece.minZ || point.z > piece.maxZ)) {
            continue;
        }
        // The comparison is strict, so of equal tops the piece listed first wins.
        if (s->covers(point) && s->top() > found.top) {
            found = {s->surface, s->top()};
        }
    }
    return found;
}

GroundAt groundAt(const engine::Vec3& point) {
    const engine::World& world = engine::World::current();
    // A missing registry is looked up again on each call, so one created later in the same world
    // is found.
    if (&world != lastWorld || !lastSurfaces) {
        lastWorld = &world;
        lastSurfaces = world.system<GroundSurfaces>();
    }
    return lastSurfaces ? lastSurfaces->at(point) : GroundAt{};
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
    // Reached only by a value outside the named surfaces.
    return 1;
}

} // namespace packages::vehicle
