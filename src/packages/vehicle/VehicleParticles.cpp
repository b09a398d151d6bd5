/*
 * Keeps dust emitters under a vehicle's rear wheels every frame and, in the physics step, throws a
 * burst from another emitter when the body takes a hard knock. start() must run first: it caches
 * the vehicle and body and fills dust_ in the order in which wheelGround() returns its points, so
 * index i means the same wheel in both lists. update() relies on that pairing, while fixedUpdate()
 * needs only the body and the burst emitter. Both do nothing once start() has found a horse scene.
 */
#include "packages/vehicle/VehicleParticles.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/GroundSurface.hpp"
#include "packages/vehicle/Impacts.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace packages::vehicle {

namespace {

// A vehicle without wheel objects has two invisible rear wheels.
constexpr std::size_t invisibleRearWheels = 2;

} // namespace

void VehicleParticles::reflect(engine::TypeBuilder<VehicleParticles>& t) {
    t.field("wheelDust", &VehicleParticles::wheelDust)
        .field("dustFromKmh", &VehicleParticles::dustFromKmh)
        .field("contactParticles", &VehicleParticles::contactParticles)
        .field("impactThreshold", &VehicleParticles::impactThreshold)
        .field("particlesPerImpact", &VehicleParticles::particlesPerImpact);
}

void VehicleParticles::start() {
    horseScene_ = isHorseScene();
    vehicle_ = getComponent<Vehicle>();
    body_ = getComponent<engine::Rigidbody>();
    engine::ParticleEmitter* dust = wheelDust.get();
    if (horseScene_) {
        for (engine::ParticleEmitter* e : {dust, contactParticles.get()}) {
            if (e) {
                e->stop();
            }
        }
        return;
    }
    if (!vehicle_) {
        engine::log::warning("The vehicle particles of " + gameObject().name() +
                             " find no Vehicle on their object; they raise no dust.");
        return;
    }
    if (!dust) {
        return;
    }
    // Read before update() starts overwriting the emitter's rate, since this is the ceiling that
    // each wheel's dust is scaled from.
    fullRate_ = dust->rate;
    dust->stop();
    dust_.push_back(dust);
    std::size_t wheels = wheelGround().size();
    engine::Transform* holder = dust->transform().parent();
    // Starts at 1 because the scene's own emitter serves the first wheel. The copies share its
    // parent; with a seed of 5, the second wheel's copy gets 6.
    for (std::size_t i = 1; i < wheels; ++i) {
        engine::GameObject& copy = engine::Engine::current().instantiate(
            dust->gameObject(), holder ? &holder->gameObject() : nullptr);
        auto* emitter = copy.getComponent<engine::ParticleEmitter>();
        emitter->setSeed(dust->seed + static_cast<int>(i));
        dust_.push_back(emitter);
    }
}

std::vector<engine::Vec3> VehicleParticles::wheelGround() const {
    const Vehicle& v = *vehicle_;
    const engine::Transform& own = v.transform();
    // Down in the vehicle's own frame, so on a slope the contact point tilts with the vehicle. The
    // wheel radius is in local units, hence the scale.
    engine::Vec3 down = own.rotation() * engine::Vec3(0, -1, 0);
    float scale = own.lossyScale().y;
    std::vector<engine::Vec3> out;
    for (const auto& wheel : v.rearWheels) {
        if (wheel) {
            out.push_back(wheel->transform().position() + down * (v.rearWheelRadius * scale));
        }
    }
    // Only an empty list gets the invisible wheels; a list holding nothing but unset wheels yields
    // no points. A track of 1.6 puts them at -0.8 and 0.8.
    if (v.rearWheels.empty()) {
        for (std::size_t i = 0; i < invisibleRearWheels; ++i) {
            float side = i == 0 ? -v.track / 2 : v.track / 2;
            out.push_back(
                own.transformPoint({side, v.wheelHeight - v.wheelRadius, -v.wheelBase / 2}));
        }
    }
    return out;
}

void VehicleParticles::update() {
    if (horseScene_ || !vehicle_ || dust_.empty()) {
        return;
    }
    const Vehicle& v = *vehicle_;
    float kmh = v.speed();
    // A maximum speed of 0 gives no dust instead of a division by zero. At 15 of 30 km/h, a full
    // rate of 40 becomes 20.
    float share = v.maxSpeed > 0 ? engine::math::clamp01(kmh / v.maxSpeed) : 0;
    std::vector<engine::Vec3> ground = wheelGround();
    for (std::size_t i = 0; i < dust_.size() && i < ground.size(); ++i) {
        engine::ParticleEmitter* e = dust_[i].get();
        if (!e) {
            continue;
        }
        e->transform().setPosition(ground[i]);
        e->rate = fullRate_ * share;
        if (kmh > dustFromKmh && isDusty(surfaceAt(ground[i]))) {
            e->play();
        } else {
            e->stop();
        }
    }
}

void VehicleParticles::fixedUpdate() {
    engine::ParticleEmitter* burst = contactParticles.get();
    if (horseScene_ || !burst || !body_) {
        return;
    }
    std::optional<Impact> impact = lastImpact(*body_);
    double now = engine::Engine::current().time().time();
    // A knock within the pause is ignored and does not lengthen it: after a burst at 10.0 s the
    // next can come from about 10.3 s.
    if (!impact || impact->speedChange <= impactThreshold || now < quietUntil_) {
        return;
    }
    quietUntil_ = now + impactPause;
    // The emitter sprays along its up: turned to the struck surface's normal.
    engine::Quat outwards = engine::math::lookRotation(impact->normal) *
                            glm::angleAxis(glm::radians(90.0f), engine::Vec3(1, 0, 0));
    burst->transform().setPosition(impact->point);
    // The quarter turn about x applies first and takes up onto the forward axis, which
    // lookRotation then points along the normal.
    burst->transform().setRotation(outwards);
    // With 6 particles per m/s, a change of 2.5 m/s throws 15. Clamping comes before the
    // conversion to int, so a huge knock cannot overflow it.
    float count = std::clamp(particlesPerImpact * impact->speedChange, 0.0f,
                             float(engine::ParticleEmitter::particleLimit));
    burst->emit(static_cast<int>(std::lround(count)));
}

} // namespace packages::vehicle
