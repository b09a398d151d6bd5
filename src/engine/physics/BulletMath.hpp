#pragma once

#include "engine/core/Math.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <LinearMath/btTransform.h>

// Conversions between the engine's glm types and Bullet's (both single precision).
namespace engine::bullet {

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

// Sets a broadphase ray callback up for the ray from `from` to `to`, as Bullet's own ray tests do.
inline void aim(btBroadphaseRayCallback& ray, const btVector3& from, const btVector3& to) {
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
        ray.m_rayDirectionInverse[i] =
            direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
        ray.m_signs[i] = ray.m_rayDirectionInverse[i] < 0;
    }
    ray.m_lambda_max = direction.dot(to - from);
}

} // namespace engine::bullet
