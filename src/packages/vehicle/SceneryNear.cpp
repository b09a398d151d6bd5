#include "packages/vehicle/SceneryNear.hpp"

#include "engine/physics/BulletMath.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <btBulletDynamicsCommon.h>

namespace packages::vehicle {

namespace {

// A box swept along the segment through the broadphase: every object whose bounds it touches.
struct Sweep : btBroadphaseRayCallback {
    Sweep(const btVector3& from, const btVector3& to) {
        btVector3 way = to - from;
        btVector3 direction = way.normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(way);
    }

    // Scenery is fixed (static) and solid; bodies, kinematic ones too, are moved.
    bool process(const btBroadphaseProxy* proxy) override {
        int flags =
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionFlags();
        found |= (flags & btCollisionObject::CF_STATIC_OBJECT) &&
                 !(flags & (btCollisionObject::CF_KINEMATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE));
        return true;
    }

    bool found = false;
};

} // namespace

bool sceneryNear(const engine::PhysicsWorld& world, const engine::Vec3& from,
                 const engine::Vec3& to, float radius) {
    // A centimetre more than asked, far beyond the rounding of the bounds tests.
    btScalar reach = radius + 0.01f;
    btVector3 box(reach, reach, reach);
    btVector3 a = engine::bullet::toBullet(from);
    btVector3 b = engine::bullet::toBullet(to);
    Sweep sweep(a, b);
    world.broadphase().rayTest(a, b, sweep, -box, box);
    return sweep.found;
}

} // namespace packages::vehicle
