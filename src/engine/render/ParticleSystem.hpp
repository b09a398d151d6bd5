#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <vector>

namespace engine {

class ParticleEmitter;

// One particle as the window draws it: a camera-facing square of `size` metres at `position`.
struct ParticleInstance {
    Vec3 position{0, 0, 0};
    float size = 0;
    Color color;
};

// Every live particle drawn with one texture (none: the soft round puff), in one instanced draw.
struct ParticleBatch {
    std::shared_ptr<Texture> texture;
    std::vector<ParticleInstance> instances;
};

// Moves every particle emitter on once a frame, after lateUpdate (onFrameEnd), by the scaled frame
// time, so particles stand still while the game is paused and never depend on a window drawing
// them. Emitters join when they wake and leave when destroyed; a hidden one still lets its live
// particles finish.
class ParticleSystem : public EngineSystem {
public:
    // The running world's system, made on first use.
    static ParticleSystem& current();

    void add(ParticleEmitter& emitter);
    void remove(ParticleEmitter& emitter);
    std::size_t emitterCount() const { return emitters_.size(); }

    void advance(float deltaTime);
    void onFrameEnd() override;

    // Batches in the order their first emitter woke.
    std::vector<ParticleBatch> batches() const;

private:
    std::vector<Ref<ParticleEmitter>> emitters_;
};

// The running world's particles as they stand; none before any emitter woke.
std::vector<ParticleBatch> buildParticleBatches();

} // namespace engine
