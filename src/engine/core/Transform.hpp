#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <cstdint>
#include <glm/mat4x4.hpp>

namespace engine {

enum class Space { Self, World };

// Stamps of pose changes, for readers that look again later at what moved. A reader takes a
// checkpoint; every change after it (to an object's local pose, parent or scene, or an object
// going) is stamped later than it, on the object and on all its descendants, whose world poses
// moved with it.
std::uint64_t poseCheckpoint();
// The stamp of the latest change anywhere in this process.
std::uint64_t lastPoseChange();
// The stamp of the latest change that moved a watched transform (see Transform::watch).
std::uint64_t lastWatchedPoseChange();
// A change no one transform records: an object destroyed.
void notePoseChange();
// Counts changes of parent or scene of any object in this process: the order a walk of the
// scenes meets objects in changes only with them (or with objects that come or go).
std::uint64_t parentChanges();

// Position, rotation and scale of an object relative to its parent. Local Euler angles are kept
// as they were written and read back normalised to [0, 360): game code compares them against
// thresholds, and a round trip through a quaternion would turn a tiny angle into 359.99999.
class Transform : public Component {
public:
    Transform();

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        changed();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        changed();
    }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& worldDegrees);
    Vec3 lossyScale() const;

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    void setForward(const Vec3& direction);

    void lookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));
    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const;

    // Object to world: position, rotation, then scale (as transformPoint places points).
    const glm::mat4& localToWorldMatrix() const;

    Transform* parent() const;
    // Takes another transform's local pose exactly (written angles included).
    void copyLocalPose(const Transform& other);

    // Whether its world pose may have changed since a checkpoint: its own pose, parent or scene,
    // or an ancestor's.
    bool movedSince(std::uint64_t checkpoint) const { return moved_ > checkpoint; }
    // Whether its own local pose, parent or scene changed since a checkpoint.
    bool ownPoseChangedSince(std::uint64_t checkpoint) const { return ownChange_ > checkpoint; }
    // For the hierarchy: its parent or scene changed.
    void parentChanged();
    // From now on its moves (by itself or with an ancestor) are counted in
    // lastWatchedPoseChange(), for a reader that checks many objects which seldom move.
    void watch() { watched_ = true; }

private:
    // The world pose, composed from the top down exactly as the getters always composed it.
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const WorldPose& world() const;
    void changed();
    void markMoved(std::uint64_t stamp);

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    bool eulerWritten_ = true; // localEuler_ holds what was written; else derive from rotation
    Vec3 localScale_{1, 1, 1};
    std::uint64_t ownChange_;
    // Invalid caches below an invalid one, and a stamp below the same stamp: a second change to a
    // moved subtree before anyone reads it stops at its top.
    std::uint64_t moved_;
    bool watched_ = false;
    mutable bool worldValid_ = false;
    mutable bool matrixValid_ = false;
    mutable WorldPose world_;
    mutable glm::mat4 matrix_;
};

} // namespace engine
