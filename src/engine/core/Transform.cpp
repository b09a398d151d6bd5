/*
 * Keeps local poses and derives world poses and matrices from them on demand. A setter writes
 * local values and then calls changed(), which stamps the transform and drops the caches of its
 * subtree; the next read rebuilds them, parents first. World setters convert through the parent
 * into local values. The stamps are plain shared counters and const getters fill caches, so even
 * reads need one thread at a time.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

#include <glm/ext/matrix_transform.hpp>

namespace engine {

namespace {
// Changes are stamped with `now`; a checkpoint moves it on.
std::uint64_t now = 1;
std::uint64_t latest = 1;
std::uint64_t latestWatched = 1;
std::uint64_t reparented = 0;
} // namespace

std::uint64_t poseCheckpoint() {
    // Returns the old value and then moves on: after a checkpoint of 5, new changes are stamped 6
    // or more, while earlier ones are at most 5.
    return now++;
}

std::uint64_t lastPoseChange() {
    return latest;
}

void notePoseChange() {
    latest = now;
}

std::uint64_t lastWatchedPoseChange() {
    return latestWatched;
}

std::uint64_t parentChanges() {
    return reparented;
}

Transform::Transform() : ownChange_(now), moved_(now) {
    latest = now;
}

void Transform::changed() {
    ownChange_ = now;
    latest = now;
    markMoved(now);
}

void Transform::parentChanged() {
    ++reparented;
    changed();
}

void Transform::markMoved(std::uint64_t stamp) {
    // Stopping here is sound because rebuilding a descendant's cache first rebuilds the same cache
    // in its ancestors: with both invalid here, none below is valid. Had either been read since,
    // the walk must go on.
    if (moved_ == stamp && !worldValid_ && !matrixValid_) {
        return;
    }
    moved_ = stamp;
    if (watched_) {
        latestWatched = stamp;
    }
    worldValid_ = false;
    matrixValid_ = false;
    const GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        o.child(i)->transform().markMoved(stamp);
    }
}

const Transform::WorldPose& Transform::world() const {
    if (!worldValid_) {
        if (const Transform* p = parent()) {
            const WorldPose& up = p->world();
            // The local position is scaled, then rotated, then offset: (1, 0, 0) under an
            // unrotated parent at (10, 0, 0) with scale 2 lands at (12, 0, 0).
            world_ = {up.position + up.rotation * (up.scale * localPosition_),
                      up.rotation * localRotation_, up.scale * localScale_};
        } else {
            world_ = {localPosition_, localRotation_, localScale_};
        }
        worldValid_ = true;
    }
    return world_;
}

// Cached apart from the world pose: reading one leaves the other invalid, which is why markMoved
// tests both.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (!matrixValid_) {
        glm::mat4 local = glm::scale(glm::translate(glm::mat4(1), localPosition_) *
                                         glm::mat4_cast(localRotation_),
                                     localScale_);
        const Transform* p = parent();
        matrix_ = p ? p->localToWorldMatrix() * local : local;
        matrixValid_ = true;
    }
    return matrix_;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::copyLocalPose(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localEuler_ = other.localEuler_;
    eulerWritten_ = other.eulerWritten_;
    localScale_ = other.localScale_;
    changed();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    // The written angles no longer match, so later reads derive them from the quaternion.
    eulerWritten_ = false;
    changed();
}

Vec3 Transform::localEulerAngles() const {
    return eulerWritten_ ? math::normalizeDegrees(localEuler_) : math::toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const Vec3& degrees) {
    localEuler_ = degrees;
    localRotation_ = math::fromEuler(degrees);
    eulerWritten_ = true;
    changed();
}

Vec3 Transform::position() const {
    return world().position;
}

void Transform::setPosition(const Vec3& world) {
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    changed();
}

Quat Transform::rotation() const {
    return world().rotation;
}

void Transform::setRotation(const Quat& world) {
    Transform* p = parent();
    // world() composes parent times local, so the local rotation is the parent's inverse times the
    // wanted one.
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const {
    return parent() ? math::toEuler(rotation()) : localEulerAngles();
}

void Transform::setEulerAngles(const Vec3& worldDegrees) {
    // Only a root keeps the angles as written; under a parent they pass through a quaternion.
    if (parent()) {
        setRotation(math::fromEuler(worldDegrees));
    } else {
        setLocalEulerAngles(worldDegrees);
    }
}

Vec3 Transform::lossyScale() const {
    return world().scale;
}

Vec3 Transform::forward() const {
    return rotation() * Vec3(0, 0, 1);
}
Vec3 Transform::right() const {
    return rotation() * Vec3(1, 0, 0);
}
Vec3 Transform::up() const {
    return rotation() * Vec3(0, 1, 0);
}

void Transform::setForward(const Vec3& direction) {
    setRotation(math::lookRotation(direction));
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 direction = worldTarget - position();
    // A target at almost the same point gives no usable direction, so the rotation stays as it is.
    if (glm::length(direction) > 1e-6f) {
        setRotation(math::lookRotation(direction, worldUp));
    }
}

void Transform::translate(const Vec3& delta, Space space) {
    if (!parent()) {
        // A root's world pose is its local one: a root moved every frame leaves its cached world
        // pose unread and unwritten.
        Vec3 worldDelta = space == Space::Self ? localRotation_ * delta : delta;
        localPosition_ = localPosition_ + worldDelta;
        changed();
        return;
    }
    Vec3 worldDelta = space == Space::Self ? rotation() * delta : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = math::fromEuler(eulerDegrees);
    if (space == Space::Self) {
        bool onlyYaw = eulerDegrees.x == 0 && eulerDegrees.z == 0;
        // Written angles (0, 350, 0) turned by 20 are stored as 370 and read back as 10.
        if (eulerWritten_ && onlyYaw && localEuler_.x == 0 && localEuler_.z == 0) {
            // A pure spin about y keeps the written angles exact.
            setLocalEulerAngles(localEuler_ + eulerDegrees);
        } else {
            // Multiplying on the right turns about the object's own axes; the world case
            // multiplies on the left.
            setLocalRotation(localRotation_ * q);
        }
    } else {
        setRotation(q * rotation());
    }
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    const WorldPose& w = world();
    return w.position + w.rotation * (w.scale * local);
}

Vec3 Transform::inverseTransformPoint(const Vec3& point) const {
    const WorldPose& w = world();
    Vec3 s = w.scale;
    Vec3 rel = glm::inverse(w.rotation) * (point - w.position);
    // An axis of zero scale cannot be undone; its coordinate becomes 0 instead of a division by
    // zero.
    return {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

Vec3 Transform::transformDirection(const Vec3& local) const {
    return rotation() * local;
}

} // namespace engine
