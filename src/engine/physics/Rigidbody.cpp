/*
 * Wraps one Bullet body and its compound shape, and leaves joining and leaving the simulation to
 * the physics system, which awake() looks up before enabling or disabling uses it. The settings
 * fields are not written to Bullet here: wanted() gathers them into a value that can be compared
 * with what was last applied. Velocities, forces and waking go straight to the Bullet body.
 */
#include "engine/physics/Rigidbody.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

namespace engine {

using bullet::fromBullet;
using bullet::toBullet;

namespace {
// Keeps the division by mass in addForce() finite; Bullet would also take a mass of zero as a
// static body.
constexpr float minimumMass = 1e-4f;
} // namespace

// The body points at the compound, so the compound is made first and, as the earlier member,
// destroyed last. Mass and inertia of 1 only hold until the first build, since rebuild_ starts
// true.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound_.get(), btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
    if (registered_) {
        system_->removeBody(*this);
    }
}

void Rigidbody::reflect(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("centerOfMass", &Rigidbody::centerOfMass)
        .field("canSleep", &Rigidbody::canSleep);
}

// One object moves as one body: the first body on it wins, a later one is refused.
void Rigidbody::awake() {
    system_ = &World::current().ensureSystem<PhysicsSystem>();
    if (gameObject().getComponents<Rigidbody>().front() != this) {
        refused_ = true;
        log::error(
            fmt::format("'{}' already has a Rigidbody; the second one is refused and does nothing.",
                        gameObject().path()));
    }
}

void Rigidbody::onEnable() {
    if (!refused_) {
        system_->addBody(*this);
    }
}

void Rigidbody::onDisable() {
    if (!refused_) {
        system_->removeBody(*this);
    }
}

Rigidbody::Applied Rigidbody::wanted() const {
    // Filled by position, so the order must match Applied: two swapped floats or bools would still
    // compile.
    return {mass, drag, angularDrag, useGravity, isKinematic, centerOfMass, canSleep};
}

float Rigidbody::effectiveMass() const {
    // Written so that NaN, which compares false, also gives the minimum, as zero and negative
    // masses do.
    return mass > minimumMass ? mass : minimumMass;
}

Vec3 Rigidbody::velocity() const {
    return fromBullet(body_->getLinearVelocity());
}

void Rigidbody::setVelocity(const Vec3& velocity) {
    body_->setLinearVelocity(toBullet(velocity));
    // Bullet does not move a sleeping body, so the new velocity would have no effect without this.
    body_->activate();
}

Vec3 Rigidbody::angularVelocity() const {
    return fromBullet(body_->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const Vec3& velocity) {
    body_->setAngularVelocity(toBullet(velocity));
    body_->activate();
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    // Changes of velocity use the mass field, which the Bullet body only takes at the next sync.
    btVector3 f = toBullet(force);
    // With a mass of 2 and a force of 10, Impulse adds 5 to the velocity and VelocityChange adds
    // 10. Acceleration applies a force of 20, which the step divides by the mass again.
    switch (mode) {
    case ForceMode::Force:
        body_->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        body_->applyCentralForce(f * effectiveMass());
        break;
    case ForceMode::Impulse:
        body_->setLinearVelocity(body_->getLinearVelocity() + f / effectiveMass());
        break;
    case ForceMode::VelocityChange:
        body_->setLinearVelocity(body_->getLinearVelocity() + f);
        break;
    }
    body_->activate();
}

bool Rigidbody::isSleeping() const {
    // A body that Bullet has merely marked as ready to sleep still counts as awake.
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    // Forced, because a plain activate() passes over kinematic bodies.
    body_->activate(true);
}

void Rigidbody::addAction(btActionInterface& action) {
    // Recorded even while the body is in no world, so the action is known when the body is placed
    // in one.
    actions_.push_back(&action);
    if (world_) {
        world_->dynamicsWorld().addAction(&action);
    }
}

void Rigidbody::removeAction(btActionInterface& action) {
    auto it = std::find(actions_.begin(), actions_.end(), &action);
    if (it == actions_.end()) {
        return;
    }
    actions_.erase(it);
    if (world_) {
        world_->dynamicsWorld().removeAction(&action);
    }
}

} // namespace engine
