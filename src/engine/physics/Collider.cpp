/*
 * Gives physics its collision shapes and ties each collider's life to the PhysicsSystem. awake()
 * fetches the system, and enabling and disabling then add and remove the collider there. Each kind
 * of collider supplies its unscaled dimensions through shapeParams() and builds a Bullet shape for
 * a given scale in makeShape(). Constructors also register the address of their dimension fields
 * through watchShapeFields().
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr float minimumExtent = 1e-3f;
// Boxes keep sharp corners where triggers are tested; Bullet's default margin would round them
// by 4 cm.
constexpr float boxMargin = 0.01f;

// Makes a dimension usable for a shape: a negative one, as from a mirrored scale, loses its sign,
// and zero or NaN becomes 0.001, as NaN fails the comparison.
float extent(float value) {
    float magnitude = std::fabs(value);
    return magnitude > minimumExtent ? magnitude : minimumExtent;
}

float largest(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

} // namespace

Collider::Collider() = default;

Collider::~Collider() {
    // system_ is set only in awake(), so it may be used here only for a collider that was
    // registered.
    if (registered_) {
        system_->removeCollider(*this);
    }
}

void Collider::reflect(TypeBuilder<Collider>& t) {
    t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

void Collider::watchShapeFields(const void* first, std::size_t words) {
    // Fields that need more words than builtBits_ holds are not watched; the earlier settings
    // stay.
    if (words <= builtBits_.size()) {
        shapeFields_ = first;
        shapeWords_ = words;
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        // The nearest enabled body wins, starting with the collider's own object. A disabled one
        // is passed over and the search goes on upwards.
        if (auto* body = o->getComponent<Rigidbody>(); body && body->enabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::awake() {
    // Must run before onEnable(), which uses the pointer unchecked. A system the World makes here
    // outlives its scenes, because World::clear() frees those first.
    system_ = &World::current().ensureSystem<PhysicsSystem>();
}

void Collider::onEnable() {
    system_->addCollider(*this);
}

void Collider::onDisable() {
    system_->removeCollider(*this);
}

BoxCollider::BoxCollider() {
    watchShapeFields(&size, 3);
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
    t.field("size", &BoxCollider::size);
}

Collider::ShapeParams BoxCollider::shapeParams() const {
    return {size.x, size.y, size.z, 0};
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale) const {
    btVector3 half(extent(size.x * scale.x) / 2, extent(size.y * scale.y) / 2,
                   extent(size.z * scale.z) / 2);
    auto box = std::make_unique<btBoxShape>(half);
    float smallest = std::min({half.x(), half.y(), half.z()});
    // Thin boxes get a smaller margin: a half extent of 0.05 gives 0.005, while 0.5 stays at 0.01.
    box->setMargin(std::min(boxMargin, smallest / 10));
    return box;
}

SphereCollider::SphereCollider() {
    watchShapeFields(&radius, 1);
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& t) {
    t.field("radius", &SphereCollider::radius);
}

Collider::ShapeParams SphereCollider::shapeParams() const {
    return {radius, 0, 0, 0};
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale) const {
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    float s = std::max(largest(scale.x, scale.y), std::fabs(scale.z));
    return std::make_unique<btSphereShape>(extent(radius * s));
}

CapsuleCollider::CapsuleCollider() {
    // Only when the compiler laid the three fields out side by side.
    const auto* first = reinterpret_cast<const char*>(&radius);
    if (reinterpret_cast<const char*>(&height) == first + sizeof(float) &&
        reinterpret_cast<const char*>(&direction) == first + 2 * sizeof(float)) {
        watchShapeFields(&radius, 3);
    }
}

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& t) {
    t.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

Collider::ShapeParams CapsuleCollider::shapeParams() const {
    return {radius, height, static_cast<float>(direction), 0};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale) const {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        log::error("The CapsuleCollider on " + gameObject().name() + " has direction " +
                   std::to_string(direction) + " (0, 1 or 2 expected); it stands along y.");
        // Only the local axis changes, so the message is logged again at each build while
        // direction stays wrong.
        axis = 1;
    }
    float across = axis == 0   ? largest(scale.y, scale.z)
                   : axis == 1 ? largest(scale.x, scale.z)
                               : largest(scale.x, scale.y);
    float r = extent(radius * across);
    // Bullet wants the length between the cap centres, while height includes both caps. Along y,
    // radius 0.5 and height 2 at scale (1, 2, 3) give r = 1.5 and 4 - 3 = 1. A height below 2r
    // gives 0, which leaves a sphere.
    float cylinder = std::max(extent(height * scale[axis]) - 2 * r, 0.0f);
    if (axis == 0) {
        return std::make_unique<btCapsuleShapeX>(r, cylinder);
    }
    if (axis == 2) {
        return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    }
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

} // namespace engine
