/*
 * Gives callers ray casts and registers the physics component types under their names. Queries and
 * batches look up the current world's PhysicsSystem without creating one, unlike a joint's awake.
 * While a batch is open, the system syncs for the first valid ray and reuses that state for the
 * later ones.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

std::optional<RaycastHit> physics::raycast(const Ray& ray, float maxDistance,
                                           QueryTriggers triggers) {
    // Without a physics system no collider has ever woken: there is nothing to hit.
    PhysicsSystem* system = World::current().system<PhysicsSystem>();
    return system ? system->raycast(ray, maxDistance, triggers) : std::nullopt;
}

physics::RaycastBatch::RaycastBatch() {
    if (PhysicsSystem* system = World::current().system<PhysicsSystem>()) {
        system->beginRaycastBatch();
    }
}

physics::RaycastBatch::~RaycastBatch() {
    // The system may have been created after this batch began; endRaycastBatch ignores an end when
    // its depth is already zero.
    if (PhysicsSystem* system = World::current().system<PhysicsSystem>()) {
        system->endRaycastBatch();
    }
}

void registerPhysicsTypes() {
    registerType<Rigidbody, Component>("Rigidbody");
    registerType<Collider, Component>("Collider");
    registerType<BoxCollider, Collider>("BoxCollider");
    registerType<SphereCollider, Collider>("SphereCollider");
    registerType<CapsuleCollider, Collider>("CapsuleCollider");
    registerType<Joint, Component>("Joint");
    registerType<FixedJoint, Joint>("FixedJoint");
    registerType<ConfigurableJoint, Joint>("ConfigurableJoint");
}

} // namespace engine
