#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/ParticleEmitter.hpp"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace packages::vehicle {

class Vehicle;

// On a vehicle, beside its Vehicle and Rigidbody: the dust its driven wheels raise on field soil
// and gravel, and the burst of particles where it knocks into something. In horse levels
// (isHorseScene) it shows neither.
//
// `wheelDust` is the dust of one rear wheel, an emitter among the vehicle's children: at start it
// is copied for each further rear wheel (each copy with a seed of its own), and every frame each
// sits where its wheel meets the ground and emits while that ground is dusty (isDusty) and the
// vehicle moves faster than `dustFromKmh`. The rate the scene gives the emitter is the one at the
// vehicle's maximum speed; slower, it raises less in proportion.
//
// `contactParticles` is an emitter for bursts (rate 0): a knock that changes the vehicle's speed
// by more than `impactThreshold` m/s throws `particlesPerImpact` particles for each m/s of it,
// from where it struck and out along the surface's normal, at most one burst every impactPause.
class VehicleParticles : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleEmitter> wheelDust;
    float dustFromKmh = 2;
    engine::Ref<engine::ParticleEmitter> contactParticles;
    float impactThreshold = 2;
    float particlesPerImpact = 6;

    // One knock lasts a few physics steps: it throws one burst.
    static constexpr float impactPause = 0.3f;

    static void reflect(engine::TypeBuilder<VehicleParticles>& t);

    // The dust of each rear wheel, the scene's emitter first.
    const std::vector<engine::Ref<engine::ParticleEmitter>>& dust() const { return dust_; }

protected:
    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    // Where each rear wheel meets the ground, in the world.
    std::vector<engine::Vec3> wheelGround() const;

    engine::Ref<Vehicle> vehicle_;
    engine::Ref<engine::Rigidbody> body_;
    std::vector<engine::Ref<engine::ParticleEmitter>> dust_;
    float fullRate_ = 0;
    double quietUntil_ = 0;
    bool horseScene_ = false;
};

} // namespace packages::vehicle
