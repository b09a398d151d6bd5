/*
 * Builds one yard twice and times a step of each. The layout and driving helpers are shared, so
 * both sides get the same positions and velocities. On the engine side behaviours do the driving,
 * counting and ray casting as engine.frame calls them; on the bare side BareYard owns the Bullet
 * objects and its step drives, simulates and casts in that order. Masses, sizes and joint anchors
 * are written out separately for each side, so a change to one must be repeated in the other or
 * the two times no longer compare.
 */
#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/Vehicle.hpp"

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
// writing poses back, trigger events). With the argument 1 the tractor is a raycast vehicle on
// four wheel rays and a chase camera behind it casts five rays at it every frame, as in a level
// (the engine's vehicle and ray casts from code; Bullet's btRaycastVehicle and rayTest).

namespace {

using engine::Vec3;

constexpr int sceneryCount = 400;
constexpr int triggerCount = 6;
constexpr float circle = 8;
// At 5 m/s on a radius of 8 m a lap takes about 10 s, and speed / circle gives a turn rate of
// 0.625 rad/s.
constexpr float speed = 5;
// The chase camera's rays: from behind and above the tractor to it, a little apart.
constexpr int cameraRays = 5;
// A world-space offset: it is added without the tractor's rotation, so the camera keeps to the
// same side while the tractor turns.
const Vec3 cameraBack{0, 3, -7};
// The wheels' centres below the tractor's origin, so they stand on the ground.
constexpr float wheelHeight = -0.75f;

Vec3 cameraRayOffset(int i) {
    // The integer division 5 / 2 gives 2, which centres the fan: x offsets of -0.6, -0.3, 0, 0.3
    // and 0.6.
    return {0.3f * static_cast<float>(i - cameraRays / 2), 0, 0};
}

Vec3 sceneryAt(int i) {
    // Ten rows of 40: x runs from -100 to 95 and z from 30 to 75, well clear of the driven circle.
    // Box 41 is in column 1 of row 1, at (-95, 1, 35).
    return {-100.0f + 5.0f * static_cast<float>(i % 40), 1,
            30.0f + 5.0f * static_cast<float>(i / 40)};
}

Vec3 triggerAt(int i) {
    // Spaced 60 degrees apart. Trigger 0 is at (8, 1, 0), around the tractor's starting place, so
    // there is an overlap from the start.
    float a = 6.2831853f * static_cast<float>(i) / triggerCount;
    return {circle * std::cos(a), 1, circle * std::sin(a)};
}

// Along the circle, steering back onto it, keeping the fall speed.
Vec3 driveVelocity(const Vec3& position, float fall) {
    // The floor keeps the divisions below from dividing by zero at the circle's centre.
    float r = std::max(std::hypot(position.x, position.z), 0.01f);
    Vec3 out{position.x / r, 0, position.z / r};
    Vec3 along{-out.z, 0, out.x};
    // The second term pulls back in proportion to the error: at (9, 0, 0) the radius is 1 m too
    // large, so v is (-2, 0, 5), inward at 2 m/s and along at 5.
    Vec3 v = along * speed - out * (2 * (r - circle));
    return {v.x, fall, v.z};
}

class CircleDriver : public engine::Behaviour {
public:
    // Not owned, and used without a check, so it must be set before the first fixed update.
    engine::Rigidbody* body = nullptr;

protected:
    void fixedUpdate() override {
        // Restores the horizontal speed that the trolley and contacts took away, while the body's
        // own y velocity passes through so that gravity still acts.
        body->setVelocity(driveVelocity(transform().position(), body->velocity().y));
        body->setAngularVelocity({0, speed / circle, 0});
    }
};

// Moves itself behind the tractor and casts the camera's rays at it, after the frame's steps, as
// the chase camera does.
class ChaseRays : public engine::Behaviour {
public:
    engine::GameObject* target = nullptr;
    long hits = 0;

protected:
    void lateUpdate() override {
        Vec3 at = target->transform().position();
        transform().setPosition(at + cameraBack);
        // Not named again below, but its lifetime spans all the casts, so it belongs ahead of the
        // loop.
        engine::physics::RaycastBatch rays;
        for (int i = 0; i < cameraRays; ++i) {
            Vec3 from = transform().position() + cameraRayOffset(i);
            Vec3 way = at - from;
            // Cannot be zero, since the start is always cameraBack away: the middle ray is the
            // square root of 58, about 7.6 m long.
            float length = glm::length(way);
            hits += engine::physics::raycast({from, way / length}, length) ? 1 : 0;
        }
    }
};

// Entering and staying both count, so the total grows for as long as a body is inside, not once
// per pass. The benchmark library's own Counter is written with its namespace below.
class Counter : public engine::Behaviour {
public:
    long events = 0;

protected:
    void onTriggerEnter(engine::Collider&) override { ++events; }
    void onTriggerStay(engine::Collider&) override { ++events; }
};

// Without a Rigidbody the box is scenery; callers make it a trigger or a moving body through the
// returned object.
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
    // Positions are box centres, so a ground 1 m thick at -0.5 has its top at y = 0.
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
    // A sleeping body would drop out of the simulation and make the step look cheaper; BareYard
    // disables deactivation for the same reason.
    puller.canSleep = false;
    tractor.addComponent<CircleDriver>().body = &puller;
    bool driving = state.range(0) == 1;
    if (driving) {
        auto& vehicle = tractor.addComponent<packages::vehicle::Vehicle>();
        vehicle.controllable = false;
        vehicle.wheelHeight = wheelHeight;
        engine.createObject("Chase Camera").addComponent<ChaseRays>().target = &tractor;
    }
    engine::GameObject& trolley = boxObject(engine, {circle, 0.5f, -3}, {2, 1, 2});
    trolley.addComponent<engine::Rigidbody>().mass = 200;
    auto& hitch = trolley.addComponent<engine::ConfigurableJoint>();
    hitch.connectedBody = &puller;
    // In the trolley's space: from z = -3 this reaches z = -1.5, the middle of the tractor's rear
    // edge, across the 0.5 m gap between the boxes.
    hitch.anchor = {0, 0, 1.5f};
    // The first frame runs untimed, so one-time setup stays out of the measurement.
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
BENCHMARK(BM_EnginePhysicsStep)->Arg(0)->Arg(1);

// The same yard on Bullet alone, built as the engine builds it.
struct BareYard {
    // Order matters here: the world keeps pointers to the four members above it, so they must be
    // built before it and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet does not own shapes or bodies. Declared before the objects, the shapes are destroyed
    // after the bodies that point to them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::unique_ptr<btTypedConstraint> hitch;
    btRigidBody* tractor = nullptr;
    // The engine's vehicle as it builds itself with its default settings: four wheels, the
    // engine off, coasting.
    std::unique_ptr<btDefaultVehicleRaycaster> rays;
    std::unique_ptr<btRaycastVehicle> vehicle;
    long hits = 0;

    btBoxShape& shape(Vec3 size) {
        // Bullet wants half extents, so the 400 m ground becomes 200 each way from its centre.
        auto box = std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) / 2);
        box->setMargin(0.01f);
        btBoxShape& ref = *box;
        shapes.push_back(std::move(box));
        return ref;
    }
    void scenery(Vec3 at, Vec3 size) {
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape(size)));
        // Must come before addRigidBody, which computes the broadphase box from this pose; a
        // static body's box is not refreshed by later steps here.
        body->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        world.addRigidBody(body.get());
        objects.push_back(std::move(body));
    }
    void trigger(Vec3 at, Vec3 size) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape(size));
        // No contact response means the solver never pushes bodies out of the box.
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
        // A dynamic body needs this: with zero inertia Bullet would treat its rotation as locked
        // against torques.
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

    void addVehicle() {
        btRaycastVehicle::btVehicleTuning tuning;
        rays = std::make_unique<btDefaultVehicleRaycaster>(&world);
        vehicle = std::make_unique<btRaycastVehicle>(tuning, tractor, rays.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        const float rest = 0.3f;
        const float mass = 800;
        for (int i = 0; i < 4; ++i) {
            bool front = i < 2;
            // Bit 0 of i picks the side and i < 2 the front axle. The suspension starts its rest
            // length above the wheel's centre: -0.75 + 0.3 = -0.45, so wheel 0 hangs from (-0.8,
            // -0.45, 1.2).
            btVector3 hardPoint((i % 2 ? 0.8f : -0.8f), wheelHeight + rest, front ? 1.2f : -1.2f);
            btWheelInfo& w = vehicle->addWheel(hardPoint, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               rest, 0.4f, tuning, front);
            w.m_suspensionStiffness = 30;
            w.m_wheelsDampingCompression = 4;
            w.m_wheelsDampingRelaxation = 5;
            w.m_frictionSlip = 1.5f;
            w.m_rollInfluence = 0.1f;
            // Bullet takes this one in centimetres: 0.3 m becomes 30.
            w.m_maxSuspensionTravelCm = rest * 100;
            w.m_maxSuspensionForce = mass * 9.81f * 2;
        }
        for (int i = 0; i < 4; ++i) {
            // Bullet's brake value is an impulse per step, hence the step length; the four wheels
            // together can slow the tractor by at most 1 m/s each second.
            vehicle->setBrake(mass * engine::Time::fixedDeltaTime / 4, i);
        }
        // The world now updates the vehicle, wheel rays included, within each simulation step.
        world.addAction(vehicle.get());
    }

    void castCameraRays() {
        const btVector3& p = tractor->getWorldTransform().getOrigin();
        Vec3 at{p.x(), p.y(), p.z()};
        for (int i = 0; i < cameraRays; ++i) {
            Vec3 from = at + cameraBack + cameraRayOffset(i);
            btVector3 a(from.x, from.y, from.z);
            btCollisionWorld::ClosestRayResultCallback hit(a, p);
            world.rayTest(a, p, hit);
            hits += hit.hasHit() ? 1 : 0;
        }
    }

    BareYard() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Otherwise Bullet would recompute the boxes of all the static scenery on each step.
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
        // The same point as seen from the tractor: the trolley's anchor is at (8, 0.5, -1.5) in
        // the world, and the tractor's origin is at (8, 0.75, 0).
        btTransform connected(btQuaternion::getIdentity(), btVector3(0, -0.25f, -1.5f));
        hitch = std::make_unique<btGeneric6DofSpring2Constraint>(trolley, *tractor, own, connected);
        // The flag turns off collisions between the two joined bodies.
        world.addConstraint(hitch.get(), true);
    }
    // The world is destroyed after the bodies, so they are taken out of it here while still alive.
    // The joint goes first because removing it touches both of its bodies.
    ~BareYard() {
        if (vehicle) {
            world.removeAction(vehicle.get());
        }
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
        // With zero substeps Bullet advances exactly once by the given time, with no accumulator
        // or interpolation.
        world.stepSimulation(engine::Time::fixedDeltaTime, 0);
        if (vehicle) {
            castCameraRays();
        }
    }
};

void BM_BareBulletStep(benchmark::State& state) {
    BareYard yard;
    if (state.range(0) == 1) {
        yard.addVehicle();
    }
    // Untimed, to match the engine side's first frame.
    yard.step();
    for (auto _ : state) {
        yard.step();
    }
}
BENCHMARK(BM_BareBulletStep)->Arg(0)->Arg(1);

} // namespace
