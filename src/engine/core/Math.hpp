#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// Colours are kept as four unclamped floats: a fade may step its alpha past 0 or 1, and only
// drawing clamps it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1}; // unit length
};

namespace math {

inline float clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}

// Moves toward the target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);

// Degrees into [0, 360).
float normalizeDegrees(float degrees);
Vec3 normalizeDegrees(const Vec3& degrees);

// Rotations from Euler degrees: about z first, then x, then y (y-up, z-forward scenes).
Quat fromEuler(const Vec3& degrees);
// Euler degrees of a rotation in the same order, each in [0, 360).
Vec3 toEuler(const Quat& rotation);

// The rotation whose forward (+z) points along `forward` with `up` kept as close as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

} // namespace math
} // namespace engine
