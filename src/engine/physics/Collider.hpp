#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Pose.hpp"
#include "engine/physics/TriggerReceivers.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsSystem;
class PhysicsWorld;
class Rigidbody;
template <class T>
class TypeBuilder;

// What the physics keeps of a collider: how it was built and where it was placed. It comes ahead
// of the collider's own fields, so those and a subclass's size fields lie side by side at the
// end, where the check of an unmoved collider at every step and ray cast reads them in one go.
struct ColliderPlacement {
    enum class Placement { None, Static, Trigger, Child };

    std::array<float, 4> builtParams_{};
    Vec3 builtCenter_{0, 0, 0};
    bool builtTrigger_ = false;
    const void* shapeFields_ = nullptr;
    std::size_t shapeWords_ = 0;
    std::array<std::uint32_t, 3> builtBits_{}; // the size fields as built
    PhysicsSystem* system_ = nullptr;
    bool registered_ = false;
    std::size_t slot_ = 0;
    std::uint64_t id_ = 0; // order of first enabling; trigger pairs are ordered by it
    Placement placement_ = Placement::None;
    PhysicsWorld* world_ = nullptr; // where object_ is
    Rigidbody* body_ = nullptr;     // the body it belongs to
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // static collider or trigger
    std::vector<PoseLink> chain_; // its object and parents up to the world or its body
    Pose pose_;                   // the pose they give
    Vec3 framePosition_{0, 0, 0}; // the shape's centre and rotation there
    Quat frameRotation_{1, 0, 0, 0};
    TriggerReceivers receivers_; // on its object
};

// A shape on an object. Under a Rigidbody (on its object or an ancestor) it is part of that body;
// without one it is static scenery. It takes part while its object is active and it is enabled;
// sizes follow the object's world scale. Fields are read at each physics step, so a change of
// size, centre or trigger flag rebuilds it there. Sizes count by magnitude and are at least 1 mm.
//
// Triggers report to the behaviours on their own object and, when the collider belongs to a
// Rigidbody on an ancestor, on the body's object too; the other side does the same. Each
// receives the other side's collider. A pair reports only when one side is, or belongs to, a
// Rigidbody, and never within one body.
class Collider : public Component, private ColliderPlacement {
public:
    bool isTrigger = false;
    // Offset of the shape in the object's own frame.
    Vec3 center{0, 0, 0};

    Collider();
    ~Collider() override;

    static void reflect(TypeBuilder<Collider>& t);

    // The nearest enabled Rigidbody on this object or an ancestor, or none (a static collider).
    Rigidbody* attachedRigidbody() const;

protected:
    using ShapeParams = std::array<float, 4>;
    // The subclass's own size fields.
    virtual ShapeParams shapeParams() const = 0;
    // The shape centred on the collider's origin for the given world scale.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Where a subclass keeps its size fields, `words` plain 32-bit fields in a row: the check of
    // an unmoved collider compares their bits with no virtual call.
    void watchShapeFields(const void* first, std::size_t words);

private:
    friend class PhysicsSystem;

    // Last, next to isTrigger and center and just before a subclass's fields.
    bool dirty_ = true;
};

// A box of `size`, centred on `center`.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    BoxCollider();
    static void reflect(TypeBuilder<BoxCollider>& t);

protected:
    ShapeParams shapeParams() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
};

// A sphere; the largest axis of the world scale scales its radius.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    SphereCollider();
    static void reflect(TypeBuilder<SphereCollider>& t);

protected:
    ShapeParams shapeParams() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
};

// A capsule along `direction` (0 x, 1 y, 2 z; anything else is logged and counts as y);
// `height` spans the whole capsule, caps included, and is at least twice the radius.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    CapsuleCollider();
    static void reflect(TypeBuilder<CapsuleCollider>& t);

protected:
    ShapeParams shapeParams() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
};

} // namespace engine
