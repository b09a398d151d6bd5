#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// One live particle. In world space its position is in the world; in local space it is relative
// to the emitter's position and turned with it (the emitter's scale is left out).
struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;      // seconds lived
    float lifetime = 1; // seconds it lives in all
    float size = 1;     // its share of the emitter's size over life
};

// Sprays small camera-facing particles from its object: `rate` a second while it emits, each
// leaving at `startSpeed` m/s within a cone of `spread` degrees (the whole opening) around the
// object's up (+y), from a random point of a box of `boxSize` (its own axes, centred on the
// object), then falling with `gravity` (m/s^2, world axes) and slowed by `drag` (the share of
// its speed lost per second). Over its life a particle grows from `startSize` to `endSize`
// metres and its colour runs from `startColor` to `endColor`, alpha included. `randomness`
// (0 to 1) is how far below the set values each particle's lifetime, speed and size may fall.
//
// Particles are drawn with `texture` (colour times texture), or as soft round puffs without one.
// At most `maxParticles` (up to particleLimit) live at once: while the emitter is full, what it
// would let go is dropped.
//
// The ParticleSystem moves every emitter on once a frame by the scaled frame time, in the order
// they woke. With the same `seed`, the same frame times and the same emitter path, a run repeats
// particle for particle. It emits while `emitting` (play and stop switch it) and its object is
// active and the component enabled; otherwise it only lets its live particles finish their lives,
// so a hidden effect fades out rather than vanishing. clear() drops them at once; a destroyed
// emitter takes its particles with it.
class ParticleEmitter : public Component {
public:
    float rate = 10;
    float lifetime = 1;
    float startSpeed = 1;
    float spread = 30;
    Vec3 boxSize{0, 0, 0};
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    Vec3 gravity{0, 0, 0};
    float drag = 0;
    float randomness = 0.3f;
    // Local space: particles move with the object (a spray fixed to a boom); world space: they
    // stay where they were let go (dust behind a wheel).
    bool worldSpace = true;
    int maxParticles = 200;
    int seed = 0;
    bool emitting = true;
    std::shared_ptr<Texture> texture;

    // However many a scene asks for, so a slip of the pen cannot eat the memory.
    static constexpr int particleLimit = 10000;

    static void reflect(TypeBuilder<ParticleEmitter>& t);

    // A new seed, its sequence started afresh (a copy of an emitter wants a sequence of its own).
    void setSeed(int newSeed);
    void play() { emitting = true; }
    void stop() { emitting = false; }
    // Drops every live particle and any part-particle owed.
    void clear();
    // A burst: up to `count` particles at once, as the cap allows, whether or not it emits.
    void emit(int count);

    bool emitsNow() const { return emitting && isActiveAndEnabled(); }
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }
    // Where a particle is in the world now.
    Vec3 worldPosition(const Particle& p) const;

    // One step of `deltaTime` seconds: ages, moves and retires the live particles, then lets the
    // new ones go (those of this step spread along the emitter's path since the last one).
    void simulate(float deltaTime);

protected:
    void awake() override;
    void onDestroy() override;

private:
    // How many more may live now.
    int room() const;
    void spawn(const Vec3& at, const Quat& turn, float alreadyLived);

    std::vector<Particle> particles_;
    Random random_;
    float owed_ = 0; // particles due but not yet let go
    Vec3 lastPosition_{0, 0, 0};
    bool wasEmitting_ = false;
};

} // namespace engine
