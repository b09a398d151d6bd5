#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Engine.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <vector>

// One fixed step of a level-sized yard: a tractor driving a circle with a trolley on a joint,
// through six triggers on its way, among 400 static scenery boxes on a 400 m ground. The same
// world is built once through the engine and once on bare Bullet, with the same shapes and
// broadphase settings, so the difference is what the engine adds per step (syncing Transforms,
// writing poses back, trigger events).

namespace {

using engine::Vec3;

constexpr int sceneryCount = 400;
constexpr int triggerCount = 6;
constexpr float circle = 8;
constexpr float speed = 5;

Vec3 sceneryAt(int i) {
    return {-100.0f + 5.0f * static_cast<float>(i % 40), 1,
            30.0f + 5.0f * static_cast<float>(i / 40)};
}

Vec3 triggerAt(int i) {
    float a = 6.2831853f * static_cast<float>(i) / triggerCount;
    return {circle * std::cos(a), 1, circle * std::sin(a)};
}

// Along the circle, steering back onto it, keeping the fall speed.
Vec3 driveVelocity(const Vec3& position, float fall) {
    float r = std::max(std::hypot(position.x, position.z), 0.01f);
    Vec3 out{position.x / r, 0, position.z / r};
    Vec3 along{-out.z, 0, out.x};
    Vec3 v = along * speed - out * (2 * (r - circle));
    return {v.x, fall, v.z};
}

class CircleDriver : public engine::Behaviour {
public:
    engine::Rigidbody* body = nullptr;

protected:
    void fixedUpdate() override {
        body->setVelocity(driveVelocity(transform().position(), body->velocity().y));
        body->setAngularVelocity({0, speed / circle, 0});
    }
};

class Counter : public engine::Behaviour {
public:
    long events = 0;

protected:
    void onTriggerEnter(engine::Collider&) override { ++events; }
    void onTriggerStay(engine::Collider&) override { ++events; }
};

engine::GameObject& boxObject(engine::Engine& engine, Vec3 at, Vec3 size) {
    engine::GameObject& o = engine.createObject("box");
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>().size = size;
    return o;
}

void BM_EnginePhysicsStep(benchmark::State& state) {
    engine::registerEngineTypes();
    engine::registerPhysicsTypes();
    engine::log::setStderrEnabled(false);
    engine::Engine engine;
    boxObject(engine, {0, -0.5f, 0}, {400, 1, 400});
    for (int i = 0; i < sceneryCount; ++i) {
        boxObject(engine, sceneryAt(i), {2, 2, 2});
    }
    long events = 0;
    std::vector<Counter*> counters;
    for (int i = 0; i < triggerCount; ++i) {
        engine::GameObject& t = boxObject(engine, triggerAt(i), {3, 2, 3});
        t.getComponent<engine::BoxCollider>()->isTrigger = true;
        counters.push_back(&t.addComponent<Counter>());
    }
    engine::GameObject& tractor = boxObject(engine, {circle, 0.75f, 0}, {2, 1.5f, 3});
    auto& puller = tractor.addComponent<engine::Rigidbody>();
    puller.mass = 800;
    puller.canSleep = false;
    tractor.addComponent<CircleDriver>().body = &puller;
    engine::GameObject& trolley = boxObject(engine, {circle, 0.5f, -3}, {2, 1, 2});
    trolley.addComponent<engine::Rigidbody>().mass = 200;
    auto& hitch = trolley.addComponent<engine::ConfigurableJoint>();
    hitch.connectedBody = &puller;
    hitch.anchor = {0, 0, 1.5f};
    engine.frame(1.0f / 60);
    for (auto _ : state) {
        engine.frame(1.0f / 60);
    }
    for (Counter* c : counters) {
        events += c->events;
    }
    state.counters["triggerEvents/step"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EnginePhysicsStep);

// The same yard on Bullet alone, built as the engine builds it.
struct BareYard {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::unique_ptr<btTypedConstraint> hitch;
    btRigidBody* tractor = nullptr;

    btBoxShape& shape(Vec3 size) {
        auto box = std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) / 2);
        box->setMargin(0.01f);
        btBoxShape& ref = *box;
        shapes.push_back(std::move(box));
        return ref;
    }
    void scenery(Vec3 at, Vec3 size) {
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape(size)));
        body->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        world.addRigidBody(body.get());
        objects.push_back(std::move(body));
    }
    void trigger(Vec3 at, Vec3 size) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape(size));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o->getWorldTransform().setIdentity();
        o->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        world.addCollisionObject(o.get(), btBroadphaseProxy::SensorTrigger, 64);
        objects.push_back(std::move(o));
    }
    btRigidBody& body(Vec3 at, Vec3 size, float mass) {
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform::getIdentity(), &shape(size));
        btVector3 inertia;
        compound->calculateLocalInertia(mass, inertia);
        auto b = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, compound.get(), inertia));
        shapes.push_back(std::move(compound));
        b->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        b->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(b.get());
        btRigidBody& ref = *b;
        objects.push_back(std::move(b));
        return ref;
    }

    BareYard() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        scenery({0, -0.5f, 0}, {400, 1, 400});
        for (int i = 0; i < sceneryCount; ++i) {
            scenery(sceneryAt(i), {2, 2, 2});
        }
        for (int i = 0; i < triggerCount; ++i) {
            trigger(triggerAt(i), {3, 2, 3});
        }
        tractor = &body({circle, 0.75f, 0}, {2, 1.5f, 3}, 800);
        tractor->setActivationState(DISABLE_DEACTIVATION);
        btRigidBody& trolley = body({circle, 0.5f, -3}, {2, 1, 2}, 200);
        btTransform own(btQuaternion::getIdentity(), btVector3(0, 0, 1.5f));
        btTransform connected(btQuaternion::getIdentity(), btVector3(0, -0.25f, -1.5f));
        hitch = std::make_unique<btGeneric6DofSpring2Constraint>(trolley, *tractor, own, connected);
        world.addConstraint(hitch.get(), true);
    }
    ~BareYard() {
        world.removeConstraint(hitch.get());
        for (auto& o : objects) {
            world.removeCollisionObject(o.get());
        }
    }

    void step() {
        const btVector3& p = tractor->getWorldTransform().getOrigin();
        Vec3 v = driveVelocity({p.x(), p.y(), p.z()}, tractor->getLinearVelocity().y());
        tractor->setLinearVelocity(btVector3(v.x, v.y, v.z));
        tractor->setAngularVelocity(btVector3(0, speed / circle, 0));
        world.stepSimulation(engine::Time::fixedDeltaTime, 0);
    }
};

void BM_BareBulletStep(benchmark::State& state) {
    BareYard yard;
    yard.step();
    for (auto _ : state) {
        yard.step();
    }
}
BENCHMARK(BM_BareBulletStep);

} // namespace
