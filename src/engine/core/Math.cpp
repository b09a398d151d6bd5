/*
 * Steps values toward a target, wraps angles into one turn, and converts between Euler degrees,
 * look directions and quaternions. The functions keep no state between calls. fromEuler and
 * toEuler share one axis order, so a change to either must be mirrored in the other.
 */
#include "engine/core/Math.hpp"

#include <cmath>

namespace engine::math {

float moveTowards(float current, float target, float maxDelta) {
    // Testing the remaining distance first makes the last step land exactly: from 9.5 toward 10 by
    // 1 gives 10, not 10.5.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

float normalizeDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next step lifts to 270.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) {
        r += 360.0f;
    }
    // fmod of a tiny negative number plus 360 can round up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

Vec3 normalizeDegrees(const Vec3& d) {
    return {normalizeDegrees(d.x), normalizeDegrees(d.y), normalizeDegrees(d.z)};
}

Quat fromEuler(const Vec3& degrees) {
    Vec3 r = glm::radians(degrees);
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 toEuler(const Quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sx = -m[2][1];
    // Rounding can push sx slightly past 1, where asin would return NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z is folded into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return normalizeDegrees(glm::degrees(Vec3(x, y, z)));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) {
        return Quat(1, 0, 0, 0);
    }
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so the z axis stands in, then x if
    // forward lies along z too.
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(Vec3(0, 0, 1), f);
        if (glm::length(r) < 1e-6f) {
            r = Vec3(1, 0, 0);
        }
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

} // namespace engine::math
