#pragma once

#include "engine/core/Math.hpp"

namespace engine {
class PhysicsWorld;
}

namespace packages::vehicle {

// Whether any solid scenery of the world (a collider without a body; triggers do not count)
// has its bounds within `radius` of the segment from `from` to `to`, along each axis. Bounds are
// generous, so this may say yes with nothing there, but never no where a ray so near the segment
// could meet scenery. The world's colliders must be brought up to date first.
bool sceneryNear(const engine::PhysicsWorld& world, const engine::Vec3& from,
                 const engine::Vec3& to, float radius);

} // namespace packages::vehicle
