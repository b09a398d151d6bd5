#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/EnumField.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsSystem;
class PhysicsWorld;
class Rigidbody;

// A joint between the Rigidbody on its own object and `connectedBody`. It holds while both
// bodies are in the same world; with `connectedBody` empty there is no constraint at all, so the
// body moves freely (it is never pinned to the world). The rest pose is the bodies' relative
// pose when the joint first meets that connected body.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    // The joint's point in the own body's frame (scaled with it).
    Vec3 anchor{0, 0, 0};

    Joint();
    ~Joint() override;

    static void reflect(TypeBuilder<Joint>& t);

    // Whether the constraint is in a world now.
    bool holding() const { return constraint_ != nullptr; }

protected:
    // Frames are in the bodies' centre-of-mass frames.
    virtual std::unique_ptr<btTypedConstraint>
    makeConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
                   const btTransform& connectedFrame) const = 0;
    // Applies the current field values to the constraint (every physics step).
    virtual void configure(btTypedConstraint&) const {}

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;

    PhysicsSystem* system_ = nullptr;
    bool registered_ = false;
    std::size_t slot_ = 0;
    std::unique_ptr<btTypedConstraint> constraint_;
    PhysicsWorld* world_ = nullptr;
    // The pair the rest pose was taken for, the pose itself (origin frames), and the bodies'
    // frame revisions the constraint was built with.
    Ref<Rigidbody> restOwn_;
    Ref<Rigidbody> restConnected_;
    Vec3 restOwnPosition_{0, 0, 0};
    Vec3 restConnectedPosition_{0, 0, 0};
    Quat restConnectedRotation_{1, 0, 0, 0};
    std::uint32_t ownRevision_ = 0;
    std::uint32_t connectedRevision_ = 0;
    bool reported_ = false; // a misconfiguration was logged
};

// Holds the two bodies rigidly together.
class FixedJoint : public Joint {
public:
    static void reflect(TypeBuilder<FixedJoint>& t);

protected:
    std::unique_ptr<btTypedConstraint>
    makeConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
                   const btTransform& connectedFrame) const override;
};

enum class JointMotion { Locked, Limited, Free };

template <>
struct EnumNames<JointMotion> {
    static constexpr std::array names{std::pair{JointMotion::Locked, std::string_view("Locked")},
                                      std::pair{JointMotion::Limited, std::string_view("Limited")},
                                      std::pair{JointMotion::Free, std::string_view("Free")}};
};

// Six degrees of freedom in the own body's axes: linear axes locked and angular axes free unless
// set otherwise. Limited linear axes move within +-linearLimit metres; limited angular axes
// within their limits in degrees (x from low to high, y and z symmetric; y at most 90).
class ConfigurableJoint : public Joint {
public:
    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;
    float linearLimit = 0;
    float lowAngularXLimit = 0;
    float highAngularXLimit = 0;
    float angularYLimit = 0;
    float angularZLimit = 0;

    static void reflect(TypeBuilder<ConfigurableJoint>& t);

protected:
    std::unique_ptr<btTypedConstraint>
    makeConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
                   const btTransform& connectedFrame) const override;
    void configure(btTypedConstraint& constraint) const override;
};

} // namespace engine
