#pragma once

#include "engine/core/Math.hpp"

#include <optional>

namespace engine {
class Rigidbody;
}

namespace packages::vehicle {

// The hardest knock a body took in the last physics step from anything solid it touches.
struct Impact {
    // The knock's impulse over the body's mass: how much it changed the body's speed (m/s).
    float speedChange = 0;
    engine::Vec3 point{0, 0, 0};  // where it struck, on the other object's surface
    engine::Vec3 normal{0, 1, 0}; // away from the other object, unit length
};

// From the contacts the last step solved: none while the body is outside a physics world or
// touches nothing. A body resting on a floor feels a knock of its weight times one step each step
// (about 0.16 m/s), which thresholds for a crash lie well above.
std::optional<Impact> lastImpact(const engine::Rigidbody& body);

} // namespace packages::vehicle
