#pragma once

#include "engine/core/Math.hpp"

#include <optional>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Position, rotation and scale of an object in some frame, composed exactly as Transform composes
// its world pose (parent position + parent rotation * (parent scale * local position)).
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    friend bool operator==(const Pose&, const Pose&) = default;
};

// One object on the way up from an object to a frame, with the local pose it had then.
struct PoseLink {
    const GameObject* object = nullptr;
    // Its Transform, which lives as long as the object: a check reads it straight from here
    // rather than through the object, so the loads along a chain do not wait on each other.
    const Transform* transform = nullptr;
    Pose local;
};

namespace pose {

// `child` placed in `parent`'s frame.
Pose compose(const Pose& parent, const Pose& child);

// The pose of `object` in the frame of its ancestor `frame` (nullptr: the world); false when
// `frame` is not an ancestor.
bool relative(const GameObject& object, const GameObject* frame, Pose& out);

// Records the objects from `object` up to its ancestor `frame` (left out; nullptr: up to the
// root) with their local poses; false when `frame` is not an ancestor.
bool trace(const GameObject& object, const GameObject* frame, std::vector<PoseLink>& chain);
// The pose a recorded chain gives in its frame.
Pose of(const std::vector<PoseLink>& chain);
// Whether the objects from `object` up to `frame` are still those of the chain, at the same local
// poses: a walk up the parents with no arithmetic, cheap enough for every static collider at every
// step.
bool unchanged(const GameObject& object, const GameObject* frame,
               const std::vector<PoseLink>& chain);
// The same walk over the links [first, last) from `start`: where it ends (the parent of the last
// link's object), or nothing when an object or a local pose differs from its link.
std::optional<const GameObject*> followUnchanged(const PoseLink* first, const PoseLink* last,
                                                 const GameObject* start);

} // namespace pose
} // namespace engine
