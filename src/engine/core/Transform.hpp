#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <cstdint>

namespace engine {

enum class Space { Self, World };

// Counts every change, in this process, to any object's local pose, parent or scene: a check of
// where things stand can tell at once that nothing anywhere has moved since it last looked.
std::uint64_t poseChanges();
void notePoseChange();

// Position, rotation and scale of an object relative to its parent. Local Euler angles are kept
// as they were written and read back normalised to [0, 360): game code compares them against
// thresholds, and a round trip through a quaternion would turn a tiny angle into 359.99999.
class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        notePoseChange();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        notePoseChange();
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

    Transform* parent() const;
    // Takes another transform's local pose exactly (written angles included).
    void copyLocalPose(const Transform& other);

private:
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    bool eulerWritten_ = true; // localEuler_ holds what was written; else derive from rotation
    Vec3 localScale_{1, 1, 1};
};

} // namespace engine
