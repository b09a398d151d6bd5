#include "engine/physics/PhysicsSystem.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <cstring>
#include <functional>

namespace engine {

using bullet::fromBullet;
using bullet::toBullet;

namespace {

// What a Bullet object's user pointer holds.
constexpr int colliderObject = 1;
constexpr int bodyObject = 2;

// Triggers pair with nothing in the broadphase: their overlaps are looked up after each step.
// Ray casts carry the query bit, so they can see triggers when asked to.
constexpr int triggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int queryGroup = 64;

constexpr float maximumRayLength = 1e5f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float sleepLinear = 0.1f;
constexpr float sleepAngular = 0.1f;

// A drag d slows a body by 1 / (1 + d dt) per step; Bullet's damping keeps (1 - damping)^dt.
float damping(float drag) {
    if (!(drag > 0)) {
        return 0;
    }
    float kept = 1.0f / (1.0f + drag * Time::fixedDeltaTime);
    return std::clamp(1.0f - std::pow(kept, 1.0f / Time::fixedDeltaTime), 0.0f, 1.0f);
}

btTransform offset(const Vec3& by) {
    return btTransform(btQuaternion::getIdentity(), toBullet(by));
}

Collider* colliderOf(const btCollisionObject& o) {
    return o.getUserIndex() == colliderObject ? static_cast<Collider*>(o.getUserPointer())
                                              : nullptr;
}

Rigidbody* bodyOf(const btCollisionObject& o) {
    return o.getUserIndex() == bodyObject ? static_cast<Rigidbody*>(o.getUserPointer()) : nullptr;
}

struct Candidates : btBroadphaseAabbCallback {
    explicit Candidates(std::vector<btCollisionObject*>& objects) : objects(objects) {}
    std::vector<btCollisionObject*>& objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Into `found`, which the caller keeps from step to step rather than allocating a list for
// every body and trigger.
const std::vector<btCollisionObject*>& around(PhysicsWorld& world, const btCollisionObject& o,
                                              std::vector<btCollisionObject*>& found) {
    btVector3 low, high;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), low, high);
    found.clear();
    Candidates candidates(found);
    world.broadphase().aabbTest(low, high, candidates);
    return found;
}

// Bullet also reports points a little apart; only touching or overlapping counts.
struct Touch : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        touching = touching || point.getDistance() <= 0;
        return 0;
    }
};

// The colliders of a compound body that touch another object.
struct ChildTouch : btCollisionWorld::ContactResultCallback {
    ChildTouch(const btCollisionObject& compound, std::vector<Collider*>& children)
        : compound(&compound), children(children) {}
    const btCollisionObject* compound;
    std::vector<Collider*>& children;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() <= 0) {
            const btCollisionObjectWrapper* side = a->getCollisionObject() == compound ? a : b;
            if (auto* c = static_cast<Collider*>(side->getCollisionShape()->getUserPointer())) {
                children.push_back(c);
            }
        }
        return 0;
    }
};

bool touching(PhysicsWorld& world, btCollisionObject& a, btCollisionObject& b) {
    Touch touch;
    world.dynamicsWorld().contactPairTest(&a, &b, touch);
    return touch.touching;
}

// The nearest of our colliders along a ray; a compound body's hit names its child collider.
struct NearestHit : btCollisionWorld::RayResultCallback {
    bool triggers = false;
    Collider* collider = nullptr;
    btVector3 normal{0, 1, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!colliderOf(*o) && !bodyOf(*o)) {
            return false;
        }
        return triggers || !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject& o = *result.m_collisionObject;
        Collider* hit = colliderOf(o);
        if (!hit && result.m_localShapeInfo) {
            auto* compound = static_cast<const btCompoundShape*>(o.getCollisionShape());
            int child = result.m_localShapeInfo->m_triangleIndex;
            if (child >= 0 && child < compound->getNumChildShapes()) {
                hit = static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
            }
        }
        if (!hit) {
            return m_closestHitFraction;
        }
        collider = hit;
        m_collisionObject = &o;
        m_closestHitFraction = result.m_hitFraction;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : o.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
};

// The Bullet body's frame is its centre of mass; this is its object's origin.
btTransform originOf(const btRigidBody& body, const Vec3& centerOffset) {
    return body.getWorldTransform() * offset(-centerOffset);
}

} // namespace

template <class T>
void PhysicsSystem::enlist(std::vector<T*>& list, T& item) {
    item.slot_ = list.size();
    item.registered_ = true;
    list.push_back(&item);
}

template <class T>
void PhysicsSystem::delist(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item.slot_] = last;
    last->slot_ = item.slot_;
    list.pop_back();
    item.registered_ = false;
}

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

PhysicsWorld& PhysicsSystem::worldOf(const Scene& scene) {
    for (auto& w : worlds_) {
        if (w->scene() == &scene) {
            return *w;
        }
    }
    worlds_.push_back(std::make_unique<PhysicsWorld>(&scene));
    return *worlds_.back();
}

void PhysicsSystem::onSceneUnloading() {
    // Its objects are destroyed next and leave the world; it goes once it is empty.
    const Scene& leaving = World::current().activeScene();
    posesChecked_ = false;
    for (auto& w : worlds_) {
        if (w->scene_ == &leaving) {
            w->scene_ = nullptr;
        }
    }
}

// ---- Components joining and leaving ----

void PhysicsSystem::addCollider(Collider& c) {
    enlist(colliders_, c);
    watchesStale_ = true;
    if (c.id_ == 0) {
        c.id_ = nextColliderId_++;
    }
    c.dirty_ = true;
}

void PhysicsSystem::removeCollider(Collider& c) {
    unplace(c);
    delist(colliders_, c);
    watchesStale_ = true;
    std::erase_if(contacts_, [&](const Contact& contact) {
        return contact.key.first == c.id_ || contact.key.second == c.id_;
    });
}

void PhysicsSystem::addBody(Rigidbody& b) {
    enlist(bodies_, b);
    depthsStale_ = true;
    b.rebuild_ = true;
    b.posed_ = false;
    b.targetWorld_ = nullptr;
    b.body_->setUserPointer(&b);
    b.body_->setUserIndex(bodyObject);
    b.body_->setLinearVelocity(btVector3(0, 0, 0));
    b.body_->setAngularVelocity(btVector3(0, 0, 0));
    // Colliders below it may have belonged to a body further up, or been static.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        for (Collider* c : o.getComponents<Collider>()) {
            c->dirty_ = true;
        }
        for (GameObject* child : o.children()) {
            mark(*child);
        }
    };
    mark(b.gameObject());
}

void PhysicsSystem::removeBody(Rigidbody& b) {
    takeOut(b);
    for (Joint* j : joints_) {
        if (j->constraint_ && (&j->constraint_->getRigidBodyA() == b.body_.get() ||
                               &j->constraint_->getRigidBodyB() == b.body_.get())) {
            dropConstraint(*j);
        }
    }
    for (Collider* c : std::vector(b.solids_)) {
        unplace(*c);
    }
    for (Collider* c : std::vector(b.triggers_)) {
        unplace(*c);
    }
    delist(bodies_, b);
    depthsStale_ = true;
}

void PhysicsSystem::addJoint(Joint& j) {
    enlist(joints_, j);
}

void PhysicsSystem::removeJoint(Joint& j) {
    if (j.constraint_) {
        dropConstraint(j);
    }
    delist(joints_, j);
}

// ---- Placing colliders ----

void PhysicsSystem::place(Collider& c) {
    unplace(c);
    watchesStale_ = true;
    GameObject& object = c.gameObject();
    Rigidbody* body = c.attachedRigidbody();
    if (body && !body->registered_) {
        body = nullptr;
    }
    pose::trace(object, body ? &body->gameObject() : nullptr, c.chain_);
    c.pose_ = pose::of(c.chain_);
    c.builtParams_ = c.shapeParams();
    c.builtCenter_ = c.center;
    c.builtTrigger_ = c.isTrigger;
    if (c.shapeFields_) {
        std::memcpy(c.builtBits_.data(), c.shapeFields_, c.shapeWords_ * sizeof(std::uint32_t));
    }

    Vec3 outer = body ? body->shapeScale_ : Vec3(1, 1, 1);
    Vec3 scale = outer * c.pose_.scale;
    c.shape_ = c.makeShape(scale);
    c.shape_->setUserPointer(&c);
    c.framePosition_ = outer * c.pose_.position + c.pose_.rotation * (scale * c.center);
    c.frameRotation_ = c.pose_.rotation;
    c.dirty_ = false;
    c.body_ = body;

    if (body && !c.isTrigger) {
        c.placement_ = Collider::Placement::Child;
        body->solids_.push_back(&c);
        markRebuild(*body);
        return;
    }
    PhysicsWorld& world = worldOf(*object.scene());
    if (c.isTrigger) {
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setCollisionShape(c.shape_.get());
        c.object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        c.object_->setWorldTransform(toBullet(c.framePosition_, c.frameRotation_));
        world.dynamicsWorld().addCollisionObject(c.object_.get(), triggerGroup, queryGroup);
        c.placement_ = Collider::Placement::Trigger;
        if (body) {
            body->triggers_.push_back(&c);
        }
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c.shape_.get());
        auto scenery = std::make_unique<btRigidBody>(info);
        scenery->setWorldTransform(toBullet(c.framePosition_, c.frameRotation_));
        world.dynamicsWorld().addRigidBody(scenery.get());
        c.object_ = std::move(scenery);
        c.placement_ = Collider::Placement::Static;
    }
    c.object_->setUserPointer(&c);
    c.object_->setUserIndex(colliderObject);
    c.world_ = &world;
}

void PhysicsSystem::unplace(Collider& c) {
    switch (c.placement_) {
    case Collider::Placement::None:
        return;
    case Collider::Placement::Child:
        markRebuild(*c.body_);
        c.body_->compound_->removeChildShape(c.shape_.get());
        std::erase(c.body_->solids_, &c);
        break;
    case Collider::Placement::Static:
        c.world_->dynamicsWorld().removeRigidBody(static_cast<btRigidBody*>(c.object_.get()));
        break;
    case Collider::Placement::Trigger:
        c.world_->dynamicsWorld().removeCollisionObject(c.object_.get());
        if (c.body_) {
            std::erase(c.body_->triggers_, &c);
        }
        break;
    }
    watchesStale_ = true;
    c.placement_ = Collider::Placement::None;
    c.object_.reset();
    c.shape_.reset();
    c.world_ = nullptr;
    c.body_ = nullptr;
    c.dirty_ = true;
}

// True when the collider must be placed again; follows a mere move of it in place.
bool PhysicsSystem::colliderChanged(Collider& c) {
    if (c.shapeParams() != c.builtParams_ || c.center != c.builtCenter_ ||
        c.isTrigger != c.builtTrigger_) {
        return true;
    }
    const GameObject& object = c.gameObject();
    const GameObject* frame = c.body_ ? &c.body_->gameObject() : nullptr;
    if (!c.body_ && object.scene() != c.world_->scene()) {
        return true;
    }
    if (pose::unchanged(object, frame, c.chain_)) {
        return false;
    }
    // Moved, or its parents changed: only a move with the same parents and scale is followed in
    // place.
    if (!pose::trace(object, frame, chain_) || chain_.size() != c.chain_.size() ||
        !std::equal(chain_.begin(), chain_.end(), c.chain_.begin(),
                    [](const PoseLink& a, const PoseLink& b) { return a.object == b.object; })) {
        return true;
    }
    Pose now = pose::of(chain_);
    if (now.scale != c.pose_.scale) {
        return true;
    }
    std::swap(c.chain_, chain_);
    rewatchChain(c);
    c.pose_ = now;
    Vec3 outer = c.body_ ? c.body_->shapeScale_ : Vec3(1, 1, 1);
    c.framePosition_ = outer * now.position + now.rotation * (outer * now.scale * c.center);
    c.frameRotation_ = now.rotation;
    if (c.placement_ == Collider::Placement::Child) {
        btCompoundShape& compound = *c.body_->compound_;
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            if (compound.getChildShape(i) == c.shape_.get()) {
                compound.updateChildTransform(
                    i, toBullet(c.framePosition_ - c.body_->centerOffset_, c.frameRotation_));
            }
        }
        c.body_->body_->activate();
    } else if (!c.body_) {
        moveStatic(c);
    }
    return false;
}

// Only placed colliders get a chain: an unplaced one's may name objects that are gone, and its
// check fails on dirty_ before any chain is read. Placed scenery has its object watched.
void PhysicsSystem::refreshWatches() {
    watches_.clear();
    watchLinks_.clear();
    for (Collider* c : colliders_) {
        if (!c->dirty_ && !c->body_) {
            c->transform().watch();
        }
        Watch w{c,
                &c->gameObject(),
                &c->gameObject().transform(),
                c->body_ ? &c->body_->gameObject() : nullptr,
                c->body_ ? nullptr : c->world_,
                static_cast<std::uint32_t>(watchLinks_.size()),
                0,
                0};
        if (!c->dirty_) {
            watchLinks_.insert(watchLinks_.end(), c->chain_.begin(), c->chain_.end());
            w.linkCount = static_cast<std::uint32_t>(c->chain_.size());
        }
        // Equal bits mean equal values unless a value is not a number, which is never equal.
        auto number = [](float v) { return v == v; };
        w.fields = c->shapeFields_;
        w.fieldWords =
            c->shapeFields_ && !c->dirty_ &&
                    std::all_of(c->builtParams_.begin(), c->builtParams_.end(), number) &&
                    number(c->builtCenter_.x) && number(c->builtCenter_.y) &&
                    number(c->builtCenter_.z)
                ? static_cast<std::uint32_t>(c->shapeWords_)
                : noFields;
        w.builtBits = c->builtBits_;
        w.builtCenter = c->builtCenter_;
        w.builtTrigger = c->builtTrigger_;
        watches_.push_back(w);
        shareLinks(watches_.size() - 1);
    }
    watchesStale_ = false;
}

// How many of a watch's last links are the previous watch's last ones.
void PhysicsSystem::shareLinks(std::size_t slot) {
    Watch& w = watches_[slot];
    w.sharedLinks = 0;
    if (slot == 0 || watches_[slot - 1].frame != w.frame) {
        return;
    }
    const Watch& before = watches_[slot - 1];
    std::uint32_t most = std::min(before.linkCount, w.linkCount);
    auto sameFromEnd = [&](std::uint32_t k) {
        const PoseLink& a = watchLinks_[before.firstLink + before.linkCount - 1 - k];
        const PoseLink& b = watchLinks_[w.firstLink + w.linkCount - 1 - k];
        return a.object == b.object && a.local == b.local;
    };
    while (w.sharedLinks < most && sameFromEnd(w.sharedLinks)) {
        ++w.sharedLinks;
    }
}

// A collider followed in place keeps its objects, so only its links' poses and the sharing with
// its neighbours change: a part that moves on its body at every step (an implement's tines) then
// does not have every watch copied again.
void PhysicsSystem::rewatchChain(const Collider& c) {
    if (watchesStale_ || c.slot_ >= watches_.size() || watches_[c.slot_].collider != &c ||
        watches_[c.slot_].linkCount != c.chain_.size()) {
        watchesStale_ = true;
        return;
    }
    std::copy(c.chain_.begin(), c.chain_.end(), watchLinks_.begin() + watches_[c.slot_].firstLink);
    shareLinks(c.slot_);
    if (c.slot_ + 1 < watches_.size()) {
        shareLinks(c.slot_ + 1);
    }
}

// The same by the bits of the fields, streamed from the watch; false when it cannot tell.
bool PhysicsSystem::settingsSame(const Watch& w, const Collider& c) const {
    if (w.fieldWords == noFields || w.collider != &c || c.dirty_ || c.isTrigger != w.builtTrigger ||
        std::memcmp(&c.center, &w.builtCenter, sizeof(Vec3)) != 0) {
        return false;
    }
    const auto* fields = static_cast<const unsigned char*>(w.fields);
    for (std::uint32_t k = 0; k < w.fieldWords; ++k) {
        std::uint32_t bits;
        std::memcpy(&bits, fields + k * sizeof bits, sizeof bits);
        if (bits != w.builtBits[k]) {
            return false;
        }
    }
    return true;
}

// The collider's own settings as it was built, and its copies made for it.
bool PhysicsSystem::settingsUnchanged(const Watch& w, const Collider& c) const {
    return w.collider == &c && !c.dirty_ && c.shapeParams() == c.builtParams_ &&
           c.center == c.builtCenter_ && c.isTrigger == c.builtTrigger_;
}

// True when colliderChanged would find nothing to do: the same tests, from the copies (a copy
// made for another collider counts as a change). Nothing in sync moves an object, so links the
// previous collider has just passed need no second look.
bool PhysicsSystem::unchanged(const Watch& w, const Collider& c, bool previousUnchanged) const {
    if (!settingsUnchanged(w, c)) {
        return false;
    }
    if (w.world && w.object->scene() != w.world->scene()) {
        return false;
    }
    std::uint32_t end = w.firstLink + w.linkCount;
    std::uint32_t own = previousUnchanged ? end - w.sharedLinks : end;
    const PoseLink* links = watchLinks_.data();
    auto expected = pose::followUnchanged(links + w.firstLink, links + own, w.object);
    return expected && (own < end ? *expected == watchLinks_[own].object : *expected == w.frame);
}

void PhysicsSystem::moveStatic(Collider& c) {
    btTransform t = toBullet(c.framePosition_, c.frameRotation_);
    c.object_->setWorldTransform(t);
    c.object_->setInterpolationWorldTransform(t);
    c.world_->dynamicsWorld().updateSingleAabb(c.object_.get());
}

// ---- Bodies ----

void PhysicsSystem::takeOut(Rigidbody& b) {
    if (!b.world_) {
        return;
    }
    for (btActionInterface* action : b.actions_) {
        b.world_->dynamicsWorld().removeAction(action);
    }
    b.world_->dynamicsWorld().removeRigidBody(b.body_.get());
    b.world_ = nullptr;
}

// The compound changes only while its body is out of the world, so Bullet keeps no stale pairs.
void PhysicsSystem::markRebuild(Rigidbody& b) {
    takeOut(b);
    b.rebuild_ = true;
}

void PhysicsSystem::checkBody(Rigidbody& b) {
    GameObject& object = b.gameObject();
    pose::relative(object, nullptr, b.target_);
    PhysicsWorld& world = worldOf(*object.scene());
    if (b.targetWorld_ != &world) {
        b.targetWorld_ = &world;
        markRebuild(b);
        for (Collider* c : b.triggers_) {
            c->dirty_ = true;
        }
    }
    if (b.target_.scale != b.shapeScale_) {
        b.shapeScale_ = b.target_.scale;
        markRebuild(b);
        for (Collider* c : b.solids_) {
            c->dirty_ = true;
        }
        for (Collider* c : b.triggers_) {
            c->dirty_ = true;
        }
    }
    if (b.wanted() != b.applied_) {
        markRebuild(b);
    }
}

void PhysicsSystem::rebuild(Rigidbody& b) {
    Rigidbody::Applied wanted = b.wanted();
    btRigidBody& body = *b.body_;
    btCompoundShape& compound = *b.compound_;

    Vec3 centerOffset = b.shapeScale_ * wanted.centerOfMass;
    if (centerOffset != b.centerOffset_) {
        b.centerOffset_ = centerOffset;
        ++b.frameRevision_;
        b.posed_ = false;
    }
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    std::sort(b.solids_.begin(), b.solids_.end(),
              [](const Collider* x, const Collider* y) { return x->id_ < y->id_; });
    for (Collider* c : b.solids_) {
        compound.addChildShape(toBullet(c->framePosition_ - centerOffset, c->frameRotation_),
                               c->shape_.get());
    }

    float mass = wanted.isKinematic ? 0 : b.effectiveMass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (compound.getNumChildShapes() > 0) {
            compound.calculateLocalInertia(mass, inertia);
        }
        if (!(inertia.x() > 0 && inertia.y() > 0 && inertia.z() > 0)) {
            inertia = btVector3(1, 1, 1) * (mass / 6); // a metre cube's
        }
    }
    body.setMassProps(mass, inertia);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(wanted.isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                              : flags);
    body.updateInertiaTensor();
    body.setDamping(damping(wanted.drag), damping(wanted.angularDrag));
    body.setFlags(wanted.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                    : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (!wanted.useGravity) {
        body.setGravity(btVector3(0, 0, 0));
    }
    body.setSleepingThresholds(sleepLinear, sleepAngular);
    if (wanted.isKinematic != b.applied_.isKinematic) {
        // From rest either way: a frozen body stops, and a released one does not take the
        // speed of the moves code made while it was frozen.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    }
    if (wanted.isKinematic || !wanted.canSleep) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
        body.forceActivationState(ACTIVE_TAG);
    }
    body.activate(true);

    b.targetWorld_->dynamicsWorld().addRigidBody(&body);
    b.world_ = b.targetWorld_;
    for (btActionInterface* action : b.actions_) {
        b.world_->dynamicsWorld().addAction(action);
    }
    b.applied_ = wanted;
    b.rebuild_ = false;
}

// A kinematic body takes its Transform's pose; a dynamic one only when code moved it.
void PhysicsSystem::applyPose(Rigidbody& b) {
    const Pose& p = b.target_;
    if (b.posed_ && p.position == b.pose_.position && p.rotation == b.pose_.rotation) {
        return;
    }
    btRigidBody& body = *b.body_;
    btTransform t = toBullet(p.position, p.rotation) * offset(b.centerOffset_);
    body.setWorldTransform(t);
    if (!b.applied_.isKinematic || !b.posed_) {
        body.setInterpolationWorldTransform(t);
    }
    if (!b.applied_.isKinematic) {
        body.activate(true);
    }
    b.world_->dynamicsWorld().updateSingleAabb(&body);
    b.pose_ = p;
    b.posed_ = true;
}

void PhysicsSystem::followBody(Rigidbody& b) {
    btTransform origin = originOf(*b.body_, b.centerOffset_);
    for (Collider* c : b.triggers_) {
        c->object_->setWorldTransform(origin * toBullet(c->framePosition_, c->frameRotation_));
        c->world_->dynamicsWorld().updateSingleAabb(c->object_.get());
    }
}

void PhysicsSystem::writeBack(Rigidbody& b) {
    if (!b.world_ || b.applied_.isKinematic) {
        return;
    }
    btTransform origin = originOf(*b.body_, b.centerOffset_);
    Transform& t = b.transform();
    t.setPosition(fromBullet(origin.getOrigin()));
    t.setRotation(fromBullet(origin.getRotation()));
    // What the Transform now reads, so the next sync sees only moves made by code.
    pose::relative(b.gameObject(), nullptr, b.pose_);
}

// ---- Joints ----

void PhysicsSystem::updateJoint(Joint& j) {
    GameObject& object = j.gameObject();
    Rigidbody* own = object.getComponent<Rigidbody>();
    Rigidbody* other = j.connectedBody.get();
    if (!j.reported_) {
        const char* fault = nullptr;
        if (!own) {
            fault = " has no Rigidbody on its object";
        } else if (other == own) {
            fault = " is connected to its own body";
        } else if (other && own->world_ && other->world_ && own->world_ != other->world_) {
            fault = " joins bodies of different scenes";
        }
        if (fault) {
            log::error("The joint on " + object.name() + fault + "; it holds nothing.");
            j.reported_ = true;
        }
    }
    bool ready = own && other && own != other && own->world_ && own->world_ == other->world_;
    if (j.constraint_) {
        bool same = ready && j.world_ == own->world_ &&
                    &j.constraint_->getRigidBodyA() == own->body_.get() &&
                    &j.constraint_->getRigidBodyB() == other->body_.get() &&
                    j.ownRevision_ == own->frameRevision_ &&
                    j.connectedRevision_ == other->frameRevision_;
        if (!same) {
            dropConstraint(j);
        }
    }
    if (ready && !j.constraint_) {
        if (j.restOwn_.get() != own || j.restConnected_.get() != other) {
            j.restOwn_ = own;
            j.restConnected_ = other;
            j.restOwnPosition_ = own->shapeScale_ * j.anchor;
            btTransform rest = originOf(*other->body_, other->centerOffset_).inverse() *
                               originOf(*own->body_, own->centerOffset_) *
                               offset(j.restOwnPosition_);
            j.restConnectedPosition_ = fromBullet(rest.getOrigin());
            j.restConnectedRotation_ = fromBullet(rest.getRotation());
        }
        btTransform ownFrame = offset(j.restOwnPosition_ - own->centerOffset_);
        btTransform connectedFrame = offset(-other->centerOffset_) *
                                     toBullet(j.restConnectedPosition_, j.restConnectedRotation_);
        j.constraint_ = j.makeConstraint(*own->body_, *other->body_, ownFrame, connectedFrame);
        own->world_->dynamicsWorld().addConstraint(j.constraint_.get(), true);
        j.world_ = own->world_;
        j.ownRevision_ = own->frameRevision_;
        j.connectedRevision_ = other->frameRevision_;
    }
    if (j.constraint_) {
        j.configure(*j.constraint_);
    }
}

void PhysicsSystem::dropConstraint(Joint& j) {
    j.world_->dynamicsWorld().removeConstraint(j.constraint_.get());
    // A released body moves on at once rather than hanging asleep where the joint held it.
    j.constraint_->getRigidBodyA().activate();
    j.constraint_->getRigidBodyB().activate();
    j.constraint_.reset();
    j.world_ = nullptr;
}

// ---- The step ----

void PhysicsSystem::sync() {
    for (Rigidbody* b : bodies_) {
        checkBody(*b);
    }
    // Every chain held at the last sync. A collider whose object has not moved since (nor its
    // parents, nor its scene) still has its chain: only its own settings need a look. With no
    // pose, parent or scene changed anywhere, and every collider's copies as that sync left them,
    // that holds for all of them without looking at their objects, so the ray casts after the
    // first of a frame cost little. Nothing below moves an object.
    std::uint64_t checkpoint = poseCheckpoint();
    bool known = posesChecked_;
    bool still = known && !watchesStale_ && lastPoseChange() <= checkedPoses_;
    // Scenery's objects are watched: with none of them moved, scenery needs no look at its
    // objects either (only a body's colliders, whose chains end at their moving body, do).
    bool sceneryStill = known && !watchesStale_ && lastWatchedPoseChange() <= checkedPoses_;
    if (watchesStale_) {
        refreshWatches();
    }
    // Placing one collider changes only its own chain, so the others' copies stay true.
    bool previousUnchanged = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        const Watch& w = watches_[i];
        previousUnchanged = still || (sceneryStill && !w.frame) ||
                                    (known && !w.transform->movedSince(checkedPoses_))
                                ? settingsSame(w, *c) || settingsUnchanged(w, *c)
                                : unchanged(w, *c, previousUnchanged);
        if (!previousUnchanged && (c->dirty_ || colliderChanged(*c))) {
            place(*c);
        }
    }
    for (Rigidbody* b : bodies_) {
        if (b->rebuild_) {
            rebuild(*b);
        }
    }
    for (Rigidbody* b : bodies_) {
        applyPose(*b);
    }
    for (Joint* j : joints_) {
        updateJoint(*j);
    }
    for (Rigidbody* b : bodies_) {
        followBody(*b);
    }
    checkedPoses_ = checkpoint;
    posesChecked_ = true;
    std::erase_if(worlds_, [](const std::unique_ptr<PhysicsWorld>& w) {
        return !w->scene() && w->dynamicsWorld().getNumCollisionObjects() == 0 &&
               w->dynamicsWorld().getNumConstraints() == 0;
    });
}

void PhysicsSystem::onFixedStep() {
    sync();
    for (auto& w : worlds_) {
        if (w->scene()) {
            w->dynamicsWorld().stepSimulation(Time::fixedDeltaTime, 0);
        }
    }
    // A body below another body (a towed implement under its tractor) is written after it: its
    // Transform is kept relative to the parent's, which must already stand where the step put it.
    // The order holds until a body comes or goes or any object changes parents.
    if (depthsStale_ || depthsParents_ != parentChanges()) {
        byDepth_.clear();
        for (Rigidbody* b : bodies_) {
            int depth = 0;
            for (GameObject* o = b->gameObject().parent(); o; o = o->parent()) {
                ++depth;
            }
            byDepth_.emplace_back(depth, b);
        }
        std::stable_sort(byDepth_.begin(), byDepth_.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        depthsStale_ = false;
        depthsParents_ = parentChanges();
    }
    for (const auto& [depth, b] : byDepth_) {
        writeBack(*b);
    }
    for (Rigidbody* b : bodies_) {
        followBody(*b);
        b->world_->dynamicsWorld().updateSingleAabb(b->body_.get());
    }
    findContacts();
    report();
}

const std::vector<Collider*>& PhysicsSystem::touchingChildren(PhysicsWorld& world,
                                                              btCollisionObject& compound,
                                                              btCollisionObject& other) {
    touched_.clear();
    ChildTouch touch(compound, touched_);
    world.dynamicsWorld().contactPairTest(&compound, &other, touch);
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    return touched_;
}

// Every pair needs a side that is or belongs to a body, so the search starts from the bodies:
// a body's compound looks for static triggers, and a body's triggers for everything else.
// Static triggers never search, however many a level holds.
void PhysicsSystem::findContacts() {
    found_.clear();
    auto add = [&](Collider& x, Collider& y) {
        Collider& first = x.id_ < y.id_ ? x : y;
        Collider& second = x.id_ < y.id_ ? y : x;
        found_.push_back({PairKey{first.id_, second.id_}, &first, &second});
    };
    for (Rigidbody* b : bodies_) {
        PhysicsWorld& world = *b->world_;
        if (!b->solids_.empty()) {
            for (btCollisionObject* o : around(world, *b->body_, candidates_)) {
                Collider* other = colliderOf(*o);
                if (!other || other->placement_ != Collider::Placement::Trigger || other->body_) {
                    continue;
                }
                for (Collider* child : touchingChildren(world, *b->body_, *o)) {
                    add(*child, *other);
                }
            }
        }
        for (Collider* t : b->triggers_) {
            for (btCollisionObject* o : around(world, *t->object_, candidates_)) {
                if (o == t->object_.get()) {
                    continue;
                }
                if (Rigidbody* ob = bodyOf(*o)) {
                    if (ob != b && !ob->solids_.empty()) {
                        for (Collider* child : touchingChildren(world, *o, *t->object_)) {
                            add(*t, *child);
                        }
                    }
                    continue;
                }
                Collider* other = colliderOf(*o);
                if (!other || other->body_ == b) {
                    continue;
                }
                // Two bodies' triggers: the one made first looks.
                if (other->placement_ == Collider::Placement::Trigger && other->body_ &&
                    other->id_ < t->id_) {
                    continue;
                }
                if (touching(world, *t->object_, *o)) {
                    add(*t, *other);
                }
            }
        }
    }
}

void PhysicsSystem::report() {
    // A pair found twice names the same two colliders both times.
    auto byKey = [](const FoundPair& x, const FoundPair& y) { return x.key < y.key; };
    std::sort(found_.begin(), found_.end(), byKey);
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const FoundPair& x, const FoundPair& y) { return x.key == y.key; }),
                 found_.end());
    overlapping_.clear();
    for (const FoundPair& t : found_) {
        overlapping_.push_back({t.key, *t.first, *t.second});
    }
    auto listed = [](const std::vector<Contact>& contacts, const PairKey& key) {
        auto at = std::lower_bound(contacts.begin(), contacts.end(), key,
                                   [](const Contact& c, const PairKey& k) { return c.key < k; });
        return at != contacts.end() && at->key == key;
    };
    events_.clear();
    for (const Contact& contact : overlapping_) {
        if (!listed(contacts_, contact.key)) {
            events_.emplace_back(Event::Enter, contact);
        }
    }
    for (const Contact& contact : overlapping_) {
        events_.emplace_back(Event::Stay, contact);
    }
    for (const Contact& contact : contacts_) {
        if (!listed(overlapping_, contact.key)) {
            events_.emplace_back(Event::Exit, contact);
        }
    }
    contacts_.swap(overlapping_);
    // Callbacks may hide, disable or destroy either side: a side that left hears nothing more.
    for (const auto& [event, contact] : events_) {
        Collider* a = contact.first.get();
        Collider* b = contact.second.get();
        if (a && b && a->registered_ && b->registered_) {
            deliver(event, *a, *b);
        }
        if (a && b && a->registered_ && b->registered_) {
            deliver(event, *b, *a);
        }
    }
}

void PhysicsSystem::deliver(Event event, Collider& self, Collider& other) {
    GameObject& own = self.gameObject();
    Ref<Rigidbody> body(self.body_);
    notify(self.receivers_.of(own), event, self, other);
    if (body && &body->gameObject() != &own) {
        notify(body->receivers_.of(body->gameObject()), event, self, other);
    }
}

// A behaviour added by a callback hears from the next event on: the list is not gathered again
// before this one is through.
void PhysicsSystem::notify(const std::vector<Behaviour*>& receivers, Event event, Collider& self,
                           Collider& other) {
    for (Behaviour* b : receivers) {
        if (!b->alive() || !self.registered_ || !other.registered_) {
            continue;
        }
        switch (event) {
        case Event::Enter:
            Lifecycle::triggerEnter(*b, other);
            break;
        case Event::Stay:
            Lifecycle::triggerStay(*b, other);
            break;
        case Event::Exit:
            Lifecycle::triggerExit(*b, other);
            break;
        }
    }
}

// ---- Queries ----

void PhysicsSystem::endRaycastBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) {
        batchSynced_ = false;
    }
}

std::optional<RaycastHit> PhysicsSystem::raycast(const Ray& ray, float maxDistance,
                                                 QueryTriggers triggers) {
    float length = glm::length(ray.direction);
    if (!(length > 0) || !(maxDistance >= 0)) {
        return std::nullopt;
    }
    if (!batchSynced_) {
        sync();
        batchSynced_ = batchDepth_ > 0;
    }
    Vec3 direction = ray.direction / length;
    float reach = std::min(maxDistance, maximumRayLength);
    btVector3 from = toBullet(ray.origin);
    btVector3 to = toBullet(ray.origin + direction * reach);
    std::optional<RaycastHit> nearest;
    for (auto& w : worlds_) {
        if (!w->scene()) {
            continue;
        }
        NearestHit hit;
        hit.triggers = triggers == QueryTriggers::Collide;
        w->dynamicsWorld().rayTest(from, to, hit);
        float distance = hit.m_closestHitFraction * reach;
        if (hit.collider && (!nearest || distance < nearest->distance)) {
            nearest = RaycastHit{hit.collider, ray.origin + direction * distance,
                                 glm::normalize(fromBullet(hit.normal)), distance};
        }
    }
    return nearest;
}

} // namespace engine
