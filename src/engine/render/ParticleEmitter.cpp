/*
 * Runs one emitter's particles on the CPU: awake() seeds the random source and joins the particle
 * system, and each simulate() step ages and moves the living particles before it spawns new ones.
 * Spawning comes last so that newcomers, which already carry their share of the step, are not
 * advanced twice. Both simulate() and emit() ask room() first, since spawn() itself checks no cap.
 * Positions are stored in world space or relative to the emitter, depending on worldSpace, and
 * worldPosition() resolves the difference.
 */
#include "engine/render/ParticleEmitter.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderFields.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

void ParticleEmitter::reflect(TypeBuilder<ParticleEmitter>& t) {
    t.field("rate", &ParticleEmitter::rate)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("startSpeed", &ParticleEmitter::startSpeed)
        .field("spread", &ParticleEmitter::spread)
        .field("boxSize", &ParticleEmitter::boxSize)
        .field("startSize", &ParticleEmitter::startSize)
        .field("endSize", &ParticleEmitter::endSize)
        .field("startColor", &ParticleEmitter::startColor)
        .field("endColor", &ParticleEmitter::endColor)
        .field("gravity", &ParticleEmitter::gravity)
        .field("drag", &ParticleEmitter::drag)
        .field("randomness", &ParticleEmitter::randomness)
        .field("worldSpace", &ParticleEmitter::worldSpace)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .field("seed", &ParticleEmitter::seed)
        .field("emitting", &ParticleEmitter::emitting)
        .field("texture", &ParticleEmitter::texture)
        .method("play", &ParticleEmitter::play)
        .method("stop", &ParticleEmitter::stop)
        .method("clear", &ParticleEmitter::clear)
        .method("emit", &ParticleEmitter::emit);
}

void ParticleEmitter::awake() {
    setSeed(seed);
    lastPosition_ = transform().position();
    ParticleSystem::current().add(*this);
}

void ParticleEmitter::onDestroy() {
    if (auto* system = World::current().system<ParticleSystem>()) {
        system->remove(*this);
    }
}

void ParticleEmitter::setSeed(int newSeed) {
    seed = newSeed;
    random_.seed(static_cast<std::uint64_t>(seed));
}

void ParticleEmitter::clear() {
    // The random sequence is not rewound here; setSeed() does that.
    particles_.clear();
    owed_ = 0;
}

void ParticleEmitter::emit(int count) {
    const Transform& t = transform();
    Vec3 here = t.position();
    Quat turn = t.rotation();
    // A zero or negative count spawns nothing, and whether the emitter is emitting plays no part.
    for (int i = std::min(count, room()); i > 0; --i) {
        spawn(here, turn, 0);
    }
}

Vec3 ParticleEmitter::worldPosition(const Particle& p) const {
    if (worldSpace) {
        return p.position;
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * p.position;
}

void ParticleEmitter::simulate(float deltaTime) {
    // A step that is no number, or none at all, changes nothing.
    if (!(deltaTime > 0)) {
        return;
    }
    const Transform& t = transform();
    Vec3 here = t.position();
    Quat turn = t.rotation();
    // Local particles are turned by the emitter's rotation in worldPosition(), so gravity is
    // turned the opposite way first and still pulls along its world direction.
    Vec3 fall = (worldSpace ? gravity : glm::inverse(turn) * gravity) * deltaTime;
    // Drag 2 over a step of 0.25 keeps half the velocity; from a product of 1 upwards the particle
    // stops instead of reversing.
    float keep = std::max(0.0f, 1 - drag * deltaTime);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and `i` stays put, so the moved one is handled next.
            // Removal is cheap but does not keep the particles in order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * deltaTime;
        ++i;
    }

    bool on = emitsNow();
    if (on && !wasEmitting_) {
        // From where it stands now, not from where it was when it last stopped.
        lastPosition_ = here;
        owed_ = 0;
    }
    if (on) {
        // Fractions carry over between steps: rate 20 over 0.125 owes 2.5, so two spawn and 0.5
        // waits for the next step.
        owed_ += (std::isfinite(rate) ? std::max(rate, 0.0f) : 0.0f) * deltaTime;
        float whole = std::floor(owed_);
        owed_ -= whole;
        // What the cap has no room for now is not owed later.
        int due = static_cast<int>(std::min(whole, static_cast<float>(room())));
        for (int k = 0; k < due; ++k) {
            // Spreads the births over the step and the path travelled. With two due in 0.125, the
            // first appears halfway with an age of 0.0625, the second at the current position with
            // age 0.
            float along = static_cast<float>(k + 1) / static_cast<float>(due);
            spawn(lastPosition_ + (here - lastPosition_) * along, turn, deltaTime * (1 - along));
        }
    }
    wasEmitting_ = on;
    lastPosition_ = here;
}

int ParticleEmitter::room() const {
    int cap = std::clamp(maxParticles, 0, particleLimit);
    // Lowering maxParticles below the living count gives 0 here; the surplus particles live out
    // their time.
    return std::max(cap - static_cast<int>(particles_.size()), 0);
}

void ParticleEmitter::spawn(const Vec3& at, const Quat& turn, float alreadyLived) {
    // Always the same draws in the same order, so a seed gives one sequence whatever is set.
    float jitter = math::clamp01(randomness);
    float lifeShare = 1 - jitter * random_.range(0.0f, 1.0f);
    float speedShare = 1 - jitter * random_.range(0.0f, 1.0f);
    float sizeShare = 1 - jitter * random_.range(0.0f, 1.0f);
    float halfOpening = glm::radians(std::clamp(spread, 0.0f, 360.0f) / 2);
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding its axis, the local +y. A spread of 360 reaches down to cosine -1, the full sphere.
    float cosine = random_.range(std::cos(halfOpening), 1.0f);
    float around = random_.range(0.0f, glm::two_pi<float>());
    Vec3 inBox{random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f)};

    float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    Vec3 direction{sine * std::cos(around), cosine, sine * std::sin(around)};
    Vec3 offset = inBox * boxSize;

    Particle p;
    // A lifetime that is no number lives no time at all, rather than for ever.
    p.lifetime = (lifetime > 0 ? lifetime : 0) * lifeShare;
    p.size = sizeShare;
    p.age = alreadyLived;
    if (worldSpace) {
        p.position = at + turn * offset;
        p.velocity = turn * direction * (startSpeed * speedShare);
    } else {
        p.position = offset;
        p.velocity = direction * (startSpeed * speedShare);
    }
    // Catches up the part of the step already lived, at the starting velocity without gravity or
    // drag.
    p.position += p.velocity * alreadyLived;
    particles_.push_back(p);
}

} // namespace engine
