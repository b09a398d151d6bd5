/*
 * Walks the contact manifolds Bullet's dispatcher holds and sums the solver's impulses in each one
 * that involves the body. The sums are compared as speed changes, and the largest is reported at
 * its most strongly pushed contact point. Nothing is kept between calls: the answer is read from
 * what the last solve left in the manifolds.
 */
#include "packages/vehicle/Impacts.hpp"

#include "engine/physics/BulletMath.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace packages::vehicle {

std::optional<Impact> lastImpact(const engine::Rigidbody& body) {
    const engine::PhysicsWorld* world = body.world();
    if (!world) {
        return std::nullopt;
    }
    const btRigidBody& self = body.bulletBody();
    btScalar inverseMass = self.getInvMass();
    // Static and kinematic bodies have zero inverse mass: no impulse changes their speed.
    if (inverseMass == 0) {
        return std::nullopt;
    }
    btDispatcher& dispatcher = *world->dynamicsWorld().getDispatcher();
    std::optional<Impact> hardest;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        bool first = manifold.getBody0() == &self;
        if (!first && manifold.getBody1() != &self) {
            continue;
        }
        // One knock per object touched: its contact points push together.
        btScalar impulse = 0;
        int strongest = -1;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btScalar applied = manifold.getContactPoint(p).getAppliedImpulse();
            impulse += applied;
            if (strongest < 0 ||
                applied > manifold.getContactPoint(strongest).getAppliedImpulse()) {
                strongest = p;
            }
        }
        // Impulses of 300 and 500 N s on a 1000 kg body make 800 * 0.001 = 0.8 m/s.
        float change = static_cast<float>(impulse * inverseMass);
        // strongest is still -1 when the manifold holds no contact points. On a tie the knock
        // found first stays.
        if (strongest < 0 || (hardest && change <= hardest->speedChange)) {
            continue;
        }
        const btManifoldPoint& point = manifold.getContactPoint(strongest);
        // Bullet's normal points from the second body's surface towards the first.
        btVector3 normal = first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        hardest = Impact{change,
                         engine::bullet::fromBullet(first ? point.getPositionWorldOnB()
                                                          : point.getPositionWorldOnA()),
                         engine::bullet::fromBullet(normal)};
    }
    return hardest;
}

} // namespace packages::vehicle
