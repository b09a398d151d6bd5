#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

namespace {
std::uint64_t changes = 0;
}

std::uint64_t poseChanges() {
    return changes;
}

void notePoseChange() {
    ++changes;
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
    notePoseChange();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    eulerWritten_ = false;
    notePoseChange();
}

Vec3 Transform::localEulerAngles() const {
    return eulerWritten_ ? math::normalizeDegrees(localEuler_) : math::toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const Vec3& degrees) {
    localEuler_ = degrees;
    localRotation_ = math::fromEuler(degrees);
    eulerWritten_ = true;
    notePoseChange();
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    notePoseChange();
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& world) {
    Transform* p = parent();
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const {
    return parent() ? math::toEuler(rotation()) : localEulerAngles();
}

void Transform::setEulerAngles(const Vec3& worldDegrees) {
    if (parent()) {
        setRotation(math::fromEuler(worldDegrees));
    } else {
        setLocalEulerAngles(worldDegrees);
    }
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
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
    if (glm::length(direction) > 1e-6f) {
        setRotation(math::lookRotation(direction, worldUp));
    }
}

void Transform::translate(const Vec3& delta, Space space) {
    Vec3 worldDelta = space == Space::Self ? rotation() * delta : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = math::fromEuler(eulerDegrees);
    if (space == Space::Self) {
        bool onlyYaw = eulerDegrees.x == 0 && eulerDegrees.z == 0;
        if (eulerWritten_ && onlyYaw && localEuler_.x == 0 && localEuler_.z == 0) {
            // A pure spin about y keeps the written angles exact.
            setLocalEulerAngles(localEuler_ + eulerDegrees);
        } else {
            setLocalRotation(localRotation_ * q);
        }
    } else {
        setRotation(q * rotation());
    }
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return position() + rotation() * (lossyScale() * local);
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    Vec3 s = lossyScale();
    Vec3 rel = glm::inverse(rotation()) * (world - position());
    return {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

Vec3 Transform::transformDirection(const Vec3& local) const {
    return rotation() * local;
}

} // namespace engine
