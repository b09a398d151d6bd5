/*
 * Ties joints to the physics system and turns their fields into Bullet constraints. An enabled
 * joint is only enlisted here; PhysicsSystem calls makeConstraint during a sync, once both bodies
 * are in the same world, and drops the constraint when a body or its frame changes. It calls
 * configure at every sync while the constraint exists, so edited limits take effect without a
 * rebuild.
 */
#include "engine/physics/Joint.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine {

Joint::Joint() = default;

// Removal clears registered_, so a joint already disabled does nothing here; one still enlisted
// must leave, or the system's list would keep a dangling pointer.
Joint::~Joint() {
    if (registered_) {
        system_->removeJoint(*this);
    }
}

void Joint::reflect(TypeBuilder<Joint>& t) {
    t.field("connectedBody", &Joint::connectedBody).field("anchor", &Joint::anchor);
}

// Must run before the first enable: onEnable and onDisable use system_ unchecked.
void Joint::awake() {
    system_ = &World::current().ensureSystem<PhysicsSystem>();
}

void Joint::onEnable() {
    system_->addJoint(*this);
}

void Joint::onDisable() {
    system_->removeJoint(*this);
}

void FixedJoint::reflect(TypeBuilder<FixedJoint>&) {}

std::unique_ptr<btTypedConstraint>
FixedJoint::makeConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
                           const btTransform& connectedFrame) const {
    return std::make_unique<btFixedConstraint>(own, connected, ownFrame, connectedFrame);
}

void ConfigurableJoint::reflect(TypeBuilder<ConfigurableJoint>& t) {
    t.field("xMotion", &ConfigurableJoint::xMotion)
        .field("yMotion", &ConfigurableJoint::yMotion)
        .field("zMotion", &ConfigurableJoint::zMotion)
        .field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .field("linearLimit", &ConfigurableJoint::linearLimit)
        .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
        .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
        .field("angularYLimit", &ConfigurableJoint::angularYLimit)
        .field("angularZLimit", &ConfigurableJoint::angularZLimit);
}

std::unique_ptr<btTypedConstraint>
ConfigurableJoint::makeConstraint(btRigidBody& own, btRigidBody& connected,
                                  const btTransform& ownFrame,
                                  const btTransform& connectedFrame) const {
    return std::make_unique<btGeneric6DofSpring2Constraint>(own, connected, ownFrame,
                                                            connectedFrame, RO_XYZ);
}

void ConfigurableJoint::configure(btTypedConstraint& constraint) const {
    // Bullet leaves an axis free when its lower limit lies above its upper one.
    struct Range {
        float low, high;
    };
    auto range = [](JointMotion motion, float low, float high) {
        switch (motion) {
        case JointMotion::Locked:
            return Range{0, 0};
        case JointMotion::Limited:
            // Limits given the wrong way round are sorted, since a low above the high would free
            // the axis: 30 and -10 become -10 to 30.
            return Range{std::min(low, high), std::max(low, high)};
        case JointMotion::Free:
            break;
        }
        return Range{1, -1};
    };
    float l = std::fabs(linearLimit);
    Range x = range(xMotion, -l, l);
    Range y = range(yMotion, -l, l);
    Range z = range(zMotion, -l, l);
    Range ax =
        range(angularXMotion, glm::radians(lowAngularXLimit), glm::radians(highAngularXLimit));
    // In the XYZ rotation order y is the middle angle, which spans only -90 to 90 degrees, so a
    // limit of 120 counts as 90.
    float ay = glm::radians(std::min(std::fabs(angularYLimit), 90.0f));
    float az = glm::radians(std::fabs(angularZLimit));
    Range ry = range(angularYMotion, -ay, ay);
    Range rz = range(angularZMotion, -az, az);
    // The constraint passed in is the one this class's makeConstraint built, which fixes its type.
    auto& joint = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    joint.setLinearLowerLimit(btVector3(x.low, y.low, z.low));
    joint.setLinearUpperLimit(btVector3(x.high, y.high, z.high));
    joint.setAngularLowerLimit(btVector3(ax.low, ry.low, rz.low));
    joint.setAngularUpperLimit(btVector3(ax.high, ry.high, rz.high));
}

} // namespace engine
