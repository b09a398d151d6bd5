#pragma once

#include "engine/core/Math.hpp"

#include <limits>
#include <optional>

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr; // the collider that was hit, on its own object
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

enum class QueryTriggers { Ignore, Collide };

namespace physics {

// The nearest collider along the ray within maxDistance, over every loaded scene. Triggers are
// passed through unless asked for. Rays longer than 100 km are cut to that length; a ray without
// a direction, or a negative distance, hits nothing.
std::optional<RaycastHit> raycast(const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  QueryTriggers triggers = QueryTriggers::Ignore);

// While one lives, ray casts are made by code that changes nothing the physics reads between them
// (a camera feeling its way out of walls with a handful of rays): the colliders are brought up to
// date for the first of them only, not checked again for each. Nests.
class RaycastBatch {
public:
    RaycastBatch();
    ~RaycastBatch();
    RaycastBatch(const RaycastBatch&) = delete;
    RaycastBatch& operator=(const RaycastBatch&) = delete;
};

} // namespace physics

// Registers Rigidbody, the colliders and the joints for scene files; registerEngineTypes() first.
void registerPhysicsTypes();

} // namespace engine
