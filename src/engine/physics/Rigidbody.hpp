#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Pose.hpp"
#include "engine/physics/TriggerReceivers.hpp"

#include <cstdint>
#include <memory>
#include <vector>

class btActionInterface;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsSystem;
class PhysicsWorld;
template <class T>
class TypeBuilder;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body the physics step moves. Its solid colliders are those on its object and its descendants
// that have no nearer Rigidbody: together they make one compound body, each collider keeping its
// own object (and tag). It takes part while active and enabled: hidden, it takes its colliders
// out with it; disabled, its colliders stay as scenery (or join a Rigidbody further up).
//
// The fields are read at the next physics step. Fallbacks: a mass below 0.0001 counts as 0.0001;
// a negative drag counts as 0. Drags are like the usual engines': each step slows the body by
// 1 / (1 + drag * step). The centre of mass sits at centerOfMass in the body's own frame (scaled
// with it); it is not derived from the colliders.
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // A kinematic body follows its Transform and pushes others. Switching either way zeroes the
    // velocities: a frozen body stops, and a released one starts from rest.
    bool isKinematic = false;
    Vec3 centerOfMass{0, 0, 0};
    // False keeps the body awake (a driven vehicle must never fall asleep).
    bool canSleep = true;

    Rigidbody();
    ~Rigidbody() override;

    static void reflect(TypeBuilder<Rigidbody>& t);

    // World-space velocity of the centre of mass, metres per second.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    // Radians per second about the world axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);
    // At the centre of mass. Forces and accelerations act during the next physics step; impulses
    // and velocity changes at once. A kinematic body ignores them all.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    bool isSleeping() const;
    void wakeUp();

    // For code that drives Bullet itself (the vehicle controller). The Bullet body lives as long
    // as this component; its frame is the centre of mass.
    btRigidBody& bulletBody() const { return *body_; }
    // The world the body is in; empty until the next physics step (or PhysicsSystem::sync) has
    // placed it, and while it is out.
    PhysicsWorld* world() const { return world_; }
    // A Bullet action (a raycast vehicle) stepped with this body: it is in the body's world
    // exactly while the body is, and runs inside each Bullet step, after the solver. The caller
    // keeps it alive until it is removed or this component ends.
    void addAction(btActionInterface& action);
    void removeAction(btActionInterface& action);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;

    // What the Bullet body was last built from.
    struct Applied {
        float mass = 0;
        float drag = 0;
        float angularDrag = 0;
        bool useGravity = false;
        bool isKinematic = false;
        Vec3 centerOfMass{0, 0, 0};
        bool canSleep = false;
        friend bool operator==(const Applied&, const Applied&) = default;
    };
    Applied wanted() const;
    float effectiveMass() const;

    PhysicsSystem* system_ = nullptr;
    bool refused_ = false; // a second body on its object: it never joins the physics
    bool registered_ = false;
    std::size_t slot_ = 0;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    PhysicsWorld* world_ = nullptr;       // the world the Bullet body is in
    PhysicsWorld* targetWorld_ = nullptr; // its scene's world, as of the last sync
    bool rebuild_ = true;                 // compound and mass out of date; out of its world
    bool posed_ = false;                  // the Bullet body has taken a Transform pose
    Applied applied_;
    Pose pose_;                       // the Transform's world pose as of the last sync or step
    Pose target_;                     // the Transform's world pose read at this sync
    Vec3 shapeScale_{1, 1, 1};        // world scale the colliders were sized for
    Vec3 centerOffset_{0, 0, 0};      // centre of mass from the object's origin, in its frame
    std::uint32_t frameRevision_ = 0; // bumped when the centre of mass moves (joint frames)
    std::vector<Collider*> solids_;   // in the compound
    std::vector<Collider*> triggers_; // following the body
    std::vector<btActionInterface*> actions_;
    TriggerReceivers receivers_; // on its object
};

} // namespace engine
