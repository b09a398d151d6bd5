/*
 * Keeps a list of weak references to the emitters, steps them once a frame and turns their live
 * particles into batches for drawing. The frame's end calls advance, which runs simulate on each
 * emitter still alive; batches only reads the result. Both walk the list in the order emitters
 * were added, which fixes the order of simulation and of the batches.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleEmitter.hpp"

#include <algorithm>

namespace engine {

ParticleSystem& ParticleSystem::current() {
    return World::current().ensureSystem<ParticleSystem>();
}

void ParticleSystem::add(ParticleEmitter& emitter) {
    // Removing first keeps an emitter from being listed twice and so stepped twice a frame; adding
    // it again moves it to the end.
    remove(emitter);
    emitters_.emplace_back(emitter);
}

void ParticleSystem::remove(ParticleEmitter& emitter) {
    std::erase_if(emitters_, [&](const Ref<ParticleEmitter>& e) { return e == &emitter || !e; });
}

void ParticleSystem::advance(float deltaTime) {
    for (const Ref<ParticleEmitter>& ref : emitters_) {
        if (ParticleEmitter* emitter = ref.get()) {
            emitter->simulate(deltaTime);
        }
    }
    // Dead references go only after the loop, as erasing inside it would invalidate its iterators.
    std::erase_if(emitters_, [](const Ref<ParticleEmitter>& e) { return !e; });
}

void ParticleSystem::onFrameEnd() {
    advance(World::current().time().deltaTime());
}

std::vector<ParticleBatch> ParticleSystem::batches() const {
    std::vector<ParticleBatch> out;
    for (const Ref<ParticleEmitter>& ref : emitters_) {
        const ParticleEmitter* emitter = ref.get();
        if (!emitter || emitter->particles().empty()) {
            continue;
        }
        auto batch = std::find_if(out.begin(), out.end(), [&](const ParticleBatch& b) {
            return b.texture == emitter->texture;
        });
        if (batch == out.end()) {
            // insert returns the new batch's place, valid even if the vector has just moved its
            // storage.
            batch = out.insert(out.end(), ParticleBatch{emitter->texture, {}});
        }
        const ParticleEmitter& e = *emitter;
        // Local particles ride on the emitter's pose, looked up once for them all.
        Vec3 here = e.transform().position();
        Quat turn = e.transform().rotation();
        for (const Particle& p : e.particles()) {
            // With age 0.5 and lifetime 2, t is 0.25, so sizes 0.2 to 0.6 give 0.3, then scaled by
            // the particle's own size. A lifetime of zero counts as fully aged, which avoids
            // dividing by zero.
            float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
            Color c{math::lerp(e.startColor.r, e.endColor.r, t),
                    math::lerp(e.startColor.g, e.endColor.g, t),
                    math::lerp(e.startColor.b, e.endColor.b, t),
                    math::lerp(e.startColor.a, e.endColor.a, t)};
            Vec3 at = e.worldSpace ? p.position : here + turn * p.position;
            batch->instances.push_back({at, math::lerp(e.startSize, e.endSize, t) * p.size, c});
        }
    }
    return out;
}

std::vector<ParticleBatch> buildParticleBatches() {
    const ParticleSystem* system = World::current().system<ParticleSystem>();
    return system ? system->batches() : std::vector<ParticleBatch>{};
}

} // namespace engine
