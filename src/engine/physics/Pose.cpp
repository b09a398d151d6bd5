#include "engine/physics/Pose.hpp"

#include "engine/core/GameObject.hpp"

namespace engine::pose {

namespace {

Pose local(const GameObject& o) {
    const Transform& t = o.transform();
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

} // namespace

Pose compose(const Pose& parent, const Pose& child) {
    return {parent.position + parent.rotation * (parent.scale * child.position),
            parent.rotation * child.rotation, parent.scale * child.scale};
}

// Composed from the top down, like Transform, so world poses come out with its exact values (and
// in the world they are the Transform's own, which it keeps until something moves).
bool relative(const GameObject& object, const GameObject* frame, Pose& out) {
    if (!frame) {
        const Transform& t = object.transform();
        out = {t.position(), t.rotation(), t.lossyScale()};
        return true;
    }
    if (&object == frame) {
        out = Pose{};
        return true;
    }
    const GameObject* parent = object.parent();
    if (parent == frame) {
        out = local(object);
        return true;
    }
    if (!parent || !relative(*parent, frame, out)) {
        return false;
    }
    out = compose(out, local(object));
    return true;
}

bool trace(const GameObject& object, const GameObject* frame, std::vector<PoseLink>& chain) {
    chain.clear();
    for (const GameObject* o = &object; o != frame; o = o->parent()) {
        if (!o) {
            return false;
        }
        chain.push_back({o, &o->transform(), local(*o)});
    }
    return true;
}

Pose of(const std::vector<PoseLink>& chain) {
    if (chain.empty()) {
        return Pose{};
    }
    Pose result = chain.back().local;
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        result = compose(result, it->local);
    }
    return result;
}

bool unchanged(const GameObject& object, const GameObject* frame,
               const std::vector<PoseLink>& chain) {
    auto end = followUnchanged(chain.data(), chain.data() + chain.size(), &object);
    return end && *end == frame;
}

std::optional<const GameObject*> followUnchanged(const PoseLink* first, const PoseLink* last,
                                                 const GameObject* start) {
    // Each link is read through its own recorded pointers, and only once the previous object has
    // shown it is still its parent: the same walk as going up the parents, without every step
    // waiting for the last one's memory.
    const GameObject* expected = start;
    for (const PoseLink* link = first; link != last; ++link) {
        if (link->object != expected) {
            return std::nullopt;
        }
        const Transform& t = *link->transform;
        if (t.localPosition() != link->local.position ||
            t.localRotation() != link->local.rotation || t.localScale() != link->local.scale) {
            return std::nullopt;
        }
        expected = link->object->parent();
    }
    return expected;
}

} // namespace engine::pose
