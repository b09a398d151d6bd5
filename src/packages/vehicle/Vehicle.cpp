/*
 * Drives a wheeled body through Bullet's raycast vehicle. Each fixed step makes sure a rig fitting
 * the body exists, reads the input and turns it into engine force, brake, steering and grip per
 * wheel; Bullet runs the rig as an action, casting the wheel rays and pushing the body. Each frame
 * shows the result by posing the wheel objects and tuning the engine sound. The rig is dropped and
 * rebuilt when the world, scale, mass or centre of mass changes, so gear, direction and steering
 * live in the vehicle instead. The free functions and the headlight switch act on one current
 * vehicle.
 */
#include "packages/vehicle/Vehicle.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Statics.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/Dashboard.hpp"
#include "packages/vehicle/DrivingControls.hpp"
#include "packages/vehicle/VehicleEffects.hpp"
#include "packages/vehicle/VehicleSettings.hpp"
#include "packages/vehicle/WheelRays.hpp"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <string_view>

namespace packages::vehicle {

using engine::Vec3;
using engine::bullet::toBullet;

namespace {

// In m/s²; it sizes the springs' force limit and does not pull on anything.
constexpr float gravity = 9.81f;
// Below this a change of gas and brake changes the direction instead of braking.
constexpr float standingKmh = 1;
// In km/h. A gear is left downwards this far below the speed that engaged it, so a speed wavering
// about a threshold does not flip the gears.
constexpr float downshiftGap = 3;
// The handbrake lets the rear tyres slide.
constexpr float handbrakeGrip = 0.6f;

// Assigned in start(), so the vehicle started last takes over the input, the lights and the
// freezing.
engine::StaticRef<Vehicle> current_;

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Wheel rays see every solid collider except the vehicle's own body; triggers are passed through.
// Four rays a step against the ground are much of a driving frame, so boxes (the ground, roads,
// walls) are met by the exact slab test; any other shape by Bullet's own ray test; and the
// broadphase is searched once per update for all the wheels (WheelRays).
class GroundRays : public btVehicleRaycaster {
public:
    GroundRays(btCollisionWorld& world, const btCollisionObject& chassis)
        : chassis_(chassis), wheels_(*world.getBroadphase()) {}

    // Has to run before an update's rays are cast, since castRay() draws its candidates from the
    // search made for that update.
    void beginUpdate(const btRaycastVehicle& vehicle) { wheels_.beginUpdate(vehicle); }

    // Bullet's vehicle takes a null return as a wheel in the air, and any other as ground under
    // it.
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        Nearest hit(from, to, chassis_);
        Candidates candidates(from, to, hit);
        wheels_.rayTest(from, to, candidates);
        if (!hit.hasHit()) {
            return nullptr;
        }
        result.m_hitPointInWorld = hit.m_hitPointWorld;
        result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
        result.m_distFraction = hit.m_closestHitFraction;
        return const_cast<btCollisionObject*>(hit.m_collisionObject);
    }

private:
    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
        Nearest(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
            : ClosestRayResultCallback(from, to), chassis(chassis) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // Without the chassis test a wheel ray could find the vehicle's own collider and take
            // it for ground.
            if (o == &chassis ||
                (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) {
                return false;
            }
            return ClosestRayResultCallback::needsCollision(proxy);
        }
        const btCollisionObject& chassis;
    };

    // The objects whose bounds the ray crosses, as the broadphase finds them.
    struct Candidates : btBroadphaseRayCallback {
        Candidates(const btVector3& from, const btVector3& to, Nearest& hit)
            : from(from), to(to), hit(hit) {
            engine::bullet::aim(*this, from, to);
        }

        bool process(const btBroadphaseProxy* proxy) override {
            // A hit at fraction 0 cannot be beaten, so the remaining objects are passed over.
            if (hit.m_closestHitFraction == 0 ||
                !hit.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) {
                return true;
            }
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const btCollisionShape* shape = o->getCollisionShape();
            if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                meetBox(*o, *static_cast<const btBoxShape*>(shape));
            } else {
                btTransform a = btTransform::getIdentity();
                btTransform b = btTransform::getIdentity();
                a.setOrigin(from);
                b.setOrigin(to);
                // Writes into the same hit as meetBox() and respects its closest fraction, so the
                // nearest object wins whatever order the broadphase finds them in.
                btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(o), shape,
                                                o->getWorldTransform(), hit);
            }
            return true;
        }

        // Where the ray enters the box, in the box's own frame; a ray starting inside meets
        // nothing, as with Bullet's convex test.
        void meetBox(const btCollisionObject& o, const btBoxShape& box) {
            const btTransform& pose = o.getWorldTransform();
            btTransform toLocal = pose.inverse();
            btVector3 a = toLocal(from);
            btVector3 d = toLocal(to) - a;
            btVector3 half = box.getHalfExtentsWithMargin();
            // The ray is inside the box while it is between the two faces of every axis: from the
            // largest entering fraction to the smallest leaving one. If the first passes the
            // second, the ray misses.
            btScalar enter = 0;
            btScalar leave = 1;
            int axis = -1;
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to this pair of faces would divide by nearly zero. It lies either
                // between them all the way, and the axis sets no limit, or outside, and it misses.
                if (std::abs(d[i]) < btScalar(1e-12)) {
                    if (a[i] < -half[i] || a[i] > half[i]) {
                        return;
                    }
                    continue;
                }
                // A ray from y = 1 to y = -1 against a half height of 0.5 gives t0 = 0.75 and t1 =
                // 0.25; swapped, it enters at 0.25 and leaves at 0.75.
                btScalar t0 = (-half[i] - a[i]) / d[i];
                btScalar t1 = (half[i] - a[i]) / d[i];
                if (t0 > t1) {
                    std::swap(t0, t1);
                }
                if (t0 > enter) {
                    enter = t0;
                    axis = i;
                }
                leave = std::min(leave, t1);
                if (enter > leave) {
                    return;
                }
            }
            // axis is still -1 when no face was crossed after the start, which is how a ray
            // starting inside is told. A box no nearer than the present hit is dropped too.
            if (axis < 0 || enter >= hit.m_closestHitFraction) {
                return;
            }
            btVector3 normal(0, 0, 0);
            // The face entered looks against the ray: going down, d is negative and the normal
            // points up.
            normal[axis] = d[axis] > 0 ? -1 : 1;
            btCollisionWorld::LocalRayResult result(&o, nullptr, pose.getBasis() * normal, enter);
            // The true tells Bullet that the normal is already in world space, as the box's basis
            // has just turned it there.
            hit.addSingleResult(result, true);
        }

        btVector3 from;
        btVector3 to;
        Nearest& hit;
    };

    const btCollisionObject& chassis_;
    WheelRays wheels_;
};

// A frozen (kinematic) body has no mass for the tyres to push: the vehicle rests with it.
//
// The speed is the one Bullet measures at the start of each vehicle update, before the springs
// push: the body's velocity after a step also holds the springs' push against that step's
// gravity, which would read about 0.6 km/h on a vehicle at rest.
class RaycastVehicle : public btRaycastVehicle {
public:
    RaycastVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, GroundRays* rays)
        : btRaycastVehicle(tuning, chassis, rays), rays_(*rays) {}

    void updateAction(btCollisionWorld* world, btScalar step) override {
        if (getRigidBody()->getInvMass() == 0) {
            signedKmh = 0;
            return;
        }
        rays_.beginUpdate(*this);
        btRaycastVehicle::updateAction(world, step);
        signedKmh = getCurrentSpeedKmHour();
    }

    // Forward positive, as of the last physics step.
    float signedKmh = 0;

private:
    // Kept under its own type because the base class knows it as a plain raycaster, without
    // beginUpdate().
    GroundRays& rays_;
};

// The floor keeps a mass of zero or less from leaving the springs and tyres without force.
// Building and comparing the rig both go through here, so a floored mass does not look like a
// change at each step.
float massOf(const engine::Rigidbody& body) {
    return std::max(body.mass, 1e-4f);
}

double now() {
    return engine::Engine::current().time().time();
}

} // namespace

// One build of the Bullet vehicle, with the values it was built from, which ensureRig() compares
// with the present ones. The rays stand before the vehicle because members are destroyed in
// reverse order and the vehicle holds a pointer to them.
struct Vehicle::Rig {
    engine::PhysicsWorld* world = nullptr;
    Vec3 scale{1, 1, 1};
    Vec3 centerOffset{0, 0, 0};
    float mass = 0;
    // Wheels 0 to frontCount - 1 are the front ones; drive() tells front from rear by index alone.
    int frontCount = 0;
    std::unique_ptr<GroundRays> rays;
    std::unique_ptr<RaycastVehicle> vehicle;
};

Vehicle::Vehicle() = default;

Vehicle::~Vehicle() {
    // After onDestroy() there is no rig left, and this does nothing.
    dropRig();
}

void Vehicle::reflect(engine::TypeBuilder<Vehicle>& t) {
    t.field("controllable", &Vehicle::controllable)
        .field("greenCar", &Vehicle::greenCar)
        .field("blueCar", &Vehicle::blueCar)
        .field("openCar", &Vehicle::openCar)
        .field("frontWheels", &Vehicle::frontWheels)
        .field("rearWheels", &Vehicle::rearWheels)
        .field("frontWheelRadius", &Vehicle::frontWheelRadius)
        .field("rearWheelRadius", &Vehicle::rearWheelRadius)
        .field("track", &Vehicle::track)
        .field("wheelBase", &Vehicle::wheelBase)
        .field("wheelHeight", &Vehicle::wheelHeight)
        .field("wheelRadius", &Vehicle::wheelRadius)
        .field("suspensionRestLength", &Vehicle::suspensionRestLength)
        .field("suspensionStiffness", &Vehicle::suspensionStiffness)
        .field("suspensionCompression", &Vehicle::suspensionCompression)
        .field("suspensionRelaxation", &Vehicle::suspensionRelaxation)
        .field("frictionSlip", &Vehicle::frictionSlip)
        .field("rollInfluence", &Vehicle::rollInfluence)
        .field("maxSpeed", &Vehicle::maxSpeed)
        .field("acceleration", &Vehicle::acceleration)
        .field("brakeDeceleration", &Vehicle::brakeDeceleration)
        .field("coastDeceleration", &Vehicle::coastDeceleration)
        .field("maxSteerAngle", &Vehicle::maxSteerAngle)
        .field("steerSpeed", &Vehicle::steerSpeed)
        .field("gearSpeeds", &Vehicle::gearSpeeds)
        .field("engineSound", &Vehicle::engineSound)
        .field("engineStartClip", &Vehicle::engineStartClip)
        .field("engineIdleClip", &Vehicle::engineIdleClip)
        .field("idlePitch", &Vehicle::idlePitch)
        .field("fullPitch", &Vehicle::fullPitch)
        .method("startEngine", &Vehicle::startEngine)
        .method("stopEngine", &Vehicle::stopEngine)
        .method("lowBeam", &Vehicle::lowBeam)
        .method("highBeam", &Vehicle::highBeam)
        .method("lightsOff", &Vehicle::lightsOff);
}

// ---- Lifecycle ----

void Vehicle::awake() {
    body_ = getComponent<engine::Rigidbody>();
    if (!body_) {
        engine::log::error("The vehicle " + gameObject().name() +
                           " has no Rigidbody on its object; it stays where it is.");
        return;
    }
    // The tyres push through impulses, which do not wake a sleeping Bullet body, so a parked
    // vehicle that slept would not answer the gas.
    body_->canSleep = false;
    // shiftGears() walks the thresholds one by one and needs them ascending.
    if (!std::is_sorted(gearSpeeds.begin(), gearSpeeds.end())) {
        engine::log::warning("The gear speeds of " + gameObject().name() +
                             " are not ascending; they are taken sorted.");
        std::sort(gearSpeeds.begin(), gearSpeeds.end());
    }
    engine::Transform& own = transform();
    engine::Quat toOwn = glm::inverse(own.rotation());
    // Front wheels go first, and entry i becomes Bullet's wheel i: buildRig() and poseWheels()
    // both rely on this order.
    for (const auto* list : {&frontWheels, &rearWheels}) {
        for (const auto& wheel : *list) {
            if (!wheel) {
                engine::log::warning("A wheel of the vehicle " + gameObject().name() +
                                     " names no object; it is left out.");
                continue;
            }
            engine::Transform& w = wheel->transform();
            // The rest pose is taken in the vehicle's own frame before poseWheels() moves the
            // object. The position is free of the vehicle's scale, which buildRig() multiplies
            // back in.
            wheelObjects_.push_back(
                {wheel, own.inverseTransformPoint(w.position()), toOwn * w.rotation()});
        }
    }
}

void Vehicle::start() {
    horseScene_ = isHorseScene();
    showModel();
    // Has to come before current_ changes, since it finds the previous vehicle, whose beam it
    // carries over, through current().
    takeOverLights();
    if (!horseScene_) {
        effects_ = getComponent<VehicleEffects>();
    }
    current_ = this;
    std::string_view name = gameObject().name();
    // These vehicles start with the engine already running: runningAt_ is now, so there is no
    // starting time and no start clip.
    if (endsWith(name, "_Combined") || endsWith(name, "_Horse")) {
        engineOn_ = true;
        runningAt_ = now();
    } else {
        engineOn_ = false;
    }
    if (controllable && settings().vehicleInputType == InputType::Mobile) {
        bindSceneControls();
    }
}

void Vehicle::onDestroy() {
    dropRig();
}

void Vehicle::showModel() {
    // 2 shows the blue car, 3 the open one, and any other number, such as the 0 used without a
    // hook, the green one. If the chosen slot is empty, the other models are hidden all the same.
    int index = hooks().modelIndex ? hooks().modelIndex() : 0;
    engine::GameObject* shown = index == 2   ? blueCar.get()
                                : index == 3 ? openCar.get()
                                             : greenCar.get();
    for (engine::GameObject* model : {greenCar.get(), blueCar.get(), openCar.get()}) {
        if (model) {
            model->setActive(model == shown);
        }
    }
}

void Vehicle::bindSceneControls() {
    const engine::Scene* scene = gameObject().scene();
    if (!scene) {
        return;
    }
    if (auto* controls = scene->findComponent<DrivingControls>()) {
        // The controls are told of the vehicle and also remembered, because readInput() polls them
        // at each step.
        controls->bind(*this);
        controls_ = controls;
    }
    if (auto* dashboard = scene->findComponent<Dashboard>()) {
        dashboard->bind(this);
    }
}

// ---- Engine ----

void Vehicle::startEngine() {
    if (engineOn_) {
        return;
    }
    engineOn_ = true;
    // A moment in game time, not a countdown. A second call during the start returns above, so it
    // does not prolong the wait.
    runningAt_ = now() + engineStartSeconds;
    idleSounding_ = false;
    engine::AudioSource* source = engineSound.get();
    if (!horseScene_ && source && source->isActiveAndEnabled() && engineStartClip) {
        source->clip = engineStartClip;
        source->loop = false;
        source->setPitch(1);
        source->play();
    }
}

void Vehicle::stopEngine() {
    engineOn_ = false;
    idleSounding_ = false;
    if (engine::AudioSource* source = engineSound.get(); source && !horseScene_) {
        source->stop();
    }
}

// engineOn_ and runningAt_ together make three states: off, starting until runningAt_, and running
// from then on.
bool Vehicle::engineRunning() const {
    return engineOn_ && now() >= runningAt_;
}

bool Vehicle::engineStarting() const {
    return engineOn_ && now() < runningAt_;
}

void Vehicle::updateSound() {
    engine::AudioSource* source = engineSound.get();
    if (horseScene_ || !source || !source->isActiveAndEnabled()) {
        return;
    }
    // idleSounding_ makes this happen once per start; without it the clip would begin anew every
    // frame. Until the engine runs, the start clip is left to play.
    if (engineRunning() && !idleSounding_ && engineIdleClip) {
        source->clip = engineIdleClip;
        source->loop = true;
        source->play();
        idleSounding_ = true;
    }
    if (idleSounding_) {
        float limit = std::max(maxSpeed, 0.0f);
        float share = limit > 0 ? engine::math::clamp01(speed() / limit) : 0;
        // With an idle pitch of 1, a full pitch of 2 and a top speed of 40, a speed of 10 gives 1
        // + 1 * 0.25 = 1.25.
        source->setPitch(idlePitch + (fullPitch - idlePitch) * share);
    }
}

// ---- Freeze ----

void Vehicle::setFrozen(bool frozen) {
    if (body_) {
        // A kinematic body has zero inverse mass, which makes the rig skip its update;
        // fixedUpdate() stops short of drive() as well.
        body_->isKinematic = frozen;
    }
}

bool Vehicle::frozen() const {
    return body_ && body_->isKinematic;
}

float Vehicle::speed() const {
    // signedKmh is cleared at the next physics update, so a vehicle frozen just now is asked
    // directly.
    return rig_ && !frozen() ? std::abs(rig_->vehicle->signedKmh) : 0;
}

// ---- Physics ----

bool Vehicle::ensureRig() {
    // The caller must have checked body_. The body may not have joined a world yet, in which case
    // the physics system is synced at once instead of losing the step.
    engine::PhysicsWorld* world = body_->world();
    if (!world) {
        engine::Engine::current().ensureSystem<engine::PhysicsSystem>().sync();
        world = body_->world();
    }
    if (!world) {
        // fixedUpdate() then does nothing, and the next step tries again.
        return false;
    }
    Vec3 scale = transform().lossyScale();
    // Exact comparison works because the stored values come from the same formulas. Wheel radii,
    // layout and spring settings are not compared: a change to them shows at the next rebuild,
    // while drive() reads the speeds, brakes, steering and frictionSlip afresh each step.
    if (!rig_ || rig_->world != world || rig_->scale != scale ||
        rig_->centerOffset != scale * body_->centerOfMass || rig_->mass != massOf(*body_)) {
        buildRig(*world);
    }
    return true;
}

void Vehicle::buildRig(engine::PhysicsWorld& world) {
    // The old action has to be gone first, or two vehicles would push the same body.
    dropRig();
    engine::Rigidbody& body = *body_;
    auto rig = std::make_unique<Rig>();
    rig->world = &world;
    Vec3 scale = transform().lossyScale();
    rig->scale = scale;
    rig->centerOffset = scale * body.centerOfMass;
    rig->mass = massOf(body);
    rig->rays = std::make_unique<GroundRays>(world.dynamicsWorld(), body.bulletBody());
    btRaycastVehicle::btVehicleTuning tuning;
    rig->vehicle = std::make_unique<RaycastVehicle>(tuning, &body.bulletBody(), rig->rays.get());
    RaycastVehicle& v = *rig->vehicle;
    // Right is x, up is y and forward is z.
    v.setCoordinateSystem(0, 1, 2);

    float rest = std::max(suspensionRestLength, 0.01f);
    auto addWheel = [&](Vec3 centre, float radius, bool front) {
        // Bullet measures from the centre of mass, and the spring hangs down from the hard point.
        // With a wheel centre at 0.4, a rest length of 0.3 and the centre of mass at 0.5, the hard
        // point is at 0.2; at rest length the wheel hangs at -0.1, which is 0.4 above the origin
        // again.
        Vec3 hardPoint = scale * centre + Vec3(0, rest, 0) - rig->centerOffset;
        // Bullet rolls a wheel along the cross product of ground normal and axle: up crossed with
        // -x is +z, so a positive engine force drives forward.
        btWheelInfo& w = v.addWheel(toBullet(hardPoint), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                    rest, std::max(radius, 0.01f), tuning, front);
        w.m_suspensionStiffness = suspensionStiffness;
        w.m_wheelsDampingCompression = suspensionCompression;
        w.m_wheelsDampingRelaxation = suspensionRelaxation;
        w.m_frictionSlip = frictionSlip;
        w.m_rollInfluence = rollInfluence;
        // In centimetres: a rest length of 0.3 m gives 30, so the spring may give way over its
        // whole length.
        w.m_maxSuspensionTravelCm = rest * 100;
        // Each spring can carry the whole vehicle twice over.
        w.m_maxSuspensionForce = rig->mass * gravity * 2;
    };
    // Without wheel objects four wheels are laid out from the track and wheel base, again front
    // ones first. They carry the vehicle, but poseWheels() has nothing to move for them.
    if (wheelObjects_.empty()) {
        float x = track / 2;
        float z = wheelBase / 2;
        addWheel({-x, wheelHeight, z}, wheelRadius, true);
        addWheel({x, wheelHeight, z}, wheelRadius, true);
        addWheel({-x, wheelHeight, -z}, wheelRadius, false);
        addWheel({x, wheelHeight, -z}, wheelRadius, false);
        rig->frontCount = 2;
    } else {
        std::size_t fronts = 0;
        // Empty entries are not counted, as awake() left them out of wheelObjects_.
        for (const auto& wheel : frontWheels) {
            fronts += wheel ? 1 : 0;
        }
        for (std::size_t i = 0; i < wheelObjects_.size(); ++i) {
            bool front = i < fronts;
            addWheel(wheelObjects_[i].restPosition, front ? frontWheelRadius : rearWheelRadius,
                     front);
        }
        rig->frontCount = static_cast<int>(fronts);
    }
    body.addAction(v);
    // Moving the rig moves pointers, not the Bullet vehicle itself, so the action just added stays
    // valid.
    rig_ = std::move(rig);
}

void Vehicle::dropRig() {
    if (!rig_) {
        return;
    }
    // The action is removed before the reset frees it; the other way round, the world would be
    // left stepping a destroyed vehicle.
    if (engine::Rigidbody* body = body_.get()) {
        body->removeAction(*rig_->vehicle);
    }
    rig_.reset();
}

DriveInput Vehicle::readInput() const {
    if (!controllable || current() != this) {
        return {};
    }
    const engine::Input& in = engine::Engine::current().input();
    DriveInput keys{in.getAxis("Vertical"), in.getAxis("Horizontal"), in.key(engine::Key::Space)};
    if (settings().vehicleInputType == InputType::Keyboard) {
        return keys;
    }
    // A phone has no keyboard; a desktop has one beside the touch screen, and its keys drive
    // wherever no on-screen control is held.
    DrivingControls* controls = controls_.get();
    // The controls may have been bound to another vehicle since, and then their input is not for
    // this one.
    DriveInput touch = controls && controls->vehicle() == this ? controls->read() : DriveInput{};
    // Each axis is chosen by itself: with the on-screen gas at 1, its steering at 0 and the keys
    // steering -1, the result is gas 1 and steering -1.
    return {touch.throttle != 0 ? touch.throttle : keys.throttle,
            touch.steering != 0 ? touch.steering : keys.steering,
            touch.handbrake || keys.handbrake};
}

void Vehicle::fixedUpdate() {
    if (!body_ || !ensureRig()) {
        return;
    }
    // The effects step before drive() asks them for each wheel's grip, and they step for a frozen
    // vehicle too.
    if (VehicleEffects* effects = effects_.get()) {
        effects->step(*rig_->vehicle);
    }
    if (frozen()) {
        return;
    }
    bool powered = engineRunning();
    DriveInput in = readInput();
    if (!powered) {
        // Gas is dropped but a negative throttle is kept, because drive() takes it as braking.
        in.throttle = std::min(in.throttle, 0.0f);
    }
    drive(in, powered);
}

// Without a running engine there is no gas and the direction stays; the brakes still work.
void Vehicle::drive(const DriveInput& in, bool powered) {
    RaycastVehicle& v = *rig_->vehicle;
    const float dt = engine::Time::fixedDeltaTime;
    const float mass = rig_->mass;
    const int wheels = v.getNumWheels();
    const int rears = wheels - rig_->frontCount;
    if (wheels == 0) {
        return;
    }

    float forwardKmh = v.signedKmh;
    float kmh = std::abs(forwardKmh);
    float throttle = std::clamp(in.throttle, -1.0f, 1.0f);
    // Rolling back at 5 km/h with full gas, the direction stays -1, so gas becomes -1 and brakes.
    // Once the vehicle is slower than 1 km/h the direction turns to 1 and the same throttle drives
    // it forward.
    if (powered && throttle > 0 && direction_ < 0 && forwardKmh > -standingKmh) {
        direction_ = 1;
    } else if (powered && throttle < 0 && direction_ > 0 && forwardKmh < standingKmh) {
        direction_ = -1;
    }
    // Positive pushes the way the vehicle is set to go, negative works against it.
    float gas = throttle * static_cast<float>(direction_);
    float limit = std::max(maxSpeed, 0.0f);

    // Gas eases off over the last 2 km/h below the limit; well beyond it the vehicle brakes.
    float push = 0;
    if (powered && gas > 0 && rears > 0) {
        // With a limit of 40, the push is full up to 38, half at 39 and none from 40 on.
        float ease = engine::math::clamp01((limit - kmh) / 2);
        push = static_cast<float>(direction_) * gas * acceleration * mass * ease /
               static_cast<float>(rears);
    }
    float braking = powered ? std::max(-gas, 0.0f) : std::abs(throttle);
    float deceleration = 0;
    if (braking > 0) {
        deceleration = braking * brakeDeceleration;
    } else if (push == 0) {
        // Also reached with the gas held at the limit, where the eased push is 0.
        deceleration = coastDeceleration;
    }
    // With a limit of 40, the vehicle merely coasts between 40 and 41, and above 41 brakes at half
    // strength or more.
    if (kmh > limit + 1) {
        deceleration = std::max(deceleration, brakeDeceleration / 2);
    }
    // Bullet takes a brake as an impulse per step, hence dt, but an engine force as a force, so
    // push has none. Braking 1200 kg at 8 m/s² over a step of 0.02 s with four wheels takes 48 N s
    // each.
    float brake = deceleration * mass * dt / static_cast<float>(wheels);
    float handbrake =
        in.handbrake && rears > 0 ? brakeDeceleration * mass * dt / static_cast<float>(rears) : 0;

    float target = std::clamp(in.steering, -1.0f, 1.0f);
    // At a steerSpeed of 2, going from straight ahead to full lock takes half a second.
    steering_ = engine::math::moveTowards(steering_, target, steerSpeed * dt);
    float lock = glm::radians(maxSteerAngle) * steering_;

    for (int i = 0; i < wheels; ++i) {
        btWheelInfo& w = v.getWheelInfo(i);
        bool front = i < rig_->frontCount;
        v.setSteeringValue(front ? lock : 0, i);
        v.applyEngineForce(front ? 0 : push, i);
        // The stronger of the two brakes counts on the rear wheels; they do not add up.
        v.setBrake(front ? brake : std::max(brake, handbrake), i);
        bool slide = !front && in.handbrake && !horseScene_;
        float surface = effects_ ? effects_->grip(i) : 1;
        // Worked out anew from the field each step, so the grip returns as soon as the handbrake
        // is let go.
        w.m_frictionSlip = (slide ? frictionSlip * handbrakeGrip : frictionSlip) * surface;
    }
    shiftGears(kmh);
}

void Vehicle::shiftGears(float kmh) {
    // Gear 0 serves for reverse, and also for rolling forward below the first threshold.
    if (direction_ < 0) {
        gear_ = 0;
        return;
    }
    int top = static_cast<int>(gearSpeeds.size());
    // A loop, so a sudden change of speed can pass several gears in one step. With thresholds 10
    // and 25, a speed of 26 gives gear 2; at 23 it stays, as 23 is not below 25 - 3, and at 21 it
    // falls to gear 1.
    while (gear_ < top && kmh >= gearSpeeds[gear_]) {
        ++gear_;
    }
    while (gear_ > 0 && kmh < gearSpeeds[gear_ - 1] - downshiftGap) {
        --gear_;
    }
}

// ---- Frame ----

void Vehicle::update() {
    poseWheels();
    updateSound();
}

void Vehicle::poseWheels() {
    if (!rig_) {
        return;
    }
    const RaycastVehicle& v = *rig_->vehicle;
    engine::Transform& own = transform();
    Vec3 scale = own.lossyScale();
    engine::Quat rotation = own.rotation();
    for (std::size_t i = 0; i < wheelObjects_.size() && static_cast<int>(i) < v.getNumWheels();
         ++i) {
        engine::GameObject* object = wheelObjects_[i].object.get();
        // A missing object is skipped without shifting the others, whose index must keep matching
        // Bullet's wheel.
        if (!object) {
            continue;
        }
        const btWheelInfo& w = v.getWheelInfo(static_cast<int>(i));
        // A compressed spring lifts the wheel. The lift is in metres, and transformPoint() scales
        // it again, so it is divided first: rest 0.3, length 0.2 and scale 2 give 0.05 here and
        // 0.1 in the world.
        float rise = (w.getSuspensionRestLength() - w.m_raycastInfo.m_suspensionLength) /
                     (scale.y != 0 ? scale.y : 1);
        Vec3 centre = wheelObjects_[i].restPosition + Vec3(0, rise, 0);
        engine::Quat steer = glm::angleAxis(w.m_steering, Vec3(0, 1, 0));
        engine::Quat spin = glm::angleAxis(w.m_rotation, Vec3(1, 0, 0));
        object->transform().setPosition(own.transformPoint(centre));
        // Applied from right to left: the rest pose, the spin about the axle, the steering, then
        // the vehicle's own turn. Spin comes before steering so that the axle turns with the
        // steered wheel.
        object->transform().setRotation(rotation * steer * spin * wheelObjects_[i].restRotation);
    }
}

// ---- Current vehicle ----

Vehicle* current() {
    return current_.get();
}

void freezeCurrent() {
    if (Vehicle* v = current()) {
        v->setFrozen(true);
    }
}

void releaseCurrent() {
    if (Vehicle* v = current()) {
        v->setFrozen(false);
    }
}

void Vehicle::takeOverLights() {
    lights_ = gameObject().getComponentInChildren<VehicleLights>(true);
    if (Vehicle* previous = current(); previous && previous != this) {
        // Read before the previous lights are put out, or their beam would be lost.
        Beam carried = previous->beam();
        previous->lightsOff();
        setBeam(carried);
    }
}

void Vehicle::setBeam(Beam beam) {
    if (VehicleLights* lights = lights_.get()) {
        lights->setBeam(beam);
    }
}

Beam Vehicle::beam() const {
    VehicleLights* lights = lights_.get();
    // A vehicle without lights reads as Off, so that is what the next vehicle takes over from it.
    return lights ? lights->beam() : Beam::Off;
}

void HeadlightSwitch::reflect(engine::TypeBuilder<HeadlightSwitch>& t) {
    t.method("lowBeam", &HeadlightSwitch::lowBeam)
        .method("highBeam", &HeadlightSwitch::highBeam)
        .method("lightsOff", &HeadlightSwitch::lightsOff);
}

// The vehicle is looked up at each call, so the switch follows whichever is current, and does
// nothing when there is none.
void HeadlightSwitch::lowBeam() {
    if (Vehicle* v = current()) {
        v->lowBeam();
    }
}

void HeadlightSwitch::highBeam() {
    if (Vehicle* v = current()) {
        v->highBeam();
    }
}

void HeadlightSwitch::lightsOff() {
    if (Vehicle* v = current()) {
        v->lightsOff();
    }
}

} // namespace packages::vehicle
