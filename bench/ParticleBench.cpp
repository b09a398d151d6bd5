// What particles cost the CPU each frame: one emitter's update (ageing, moving, retiring and
// letting go) with N particles alive, and the render list's particle batches built from them.
// Headless: no window is needed.
#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/runtime/Engine.hpp"

#include <benchmark/benchmark.h>

namespace {

// A dust emitter that keeps about N particles alive: N a second, each living a second.
engine::ParticleEmitter& dust(engine::Engine& engine, int alive) {
    engine::registerEngineTypes();
    engine::log::setStderrEnabled(false);
    auto& e = engine.createObject("Dust").addComponent<engine::ParticleEmitter>();
    e.rate = static_cast<float>(alive);
    e.maxParticles = alive * 2;
    e.lifetime = 1;
    e.randomness = 0;
    e.spread = 70;
    e.startSpeed = 1.6f;
    e.gravity = {0, -0.3f, 0};
    e.drag = 1.5f;
    for (int i = 0; i < 90; ++i) {
        e.simulate(1.0f / 60);
    }
    return e;
}

void BM_ParticleUpdate(benchmark::State& state) {
    engine::Engine engine;
    engine::ParticleEmitter& e = dust(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        e.simulate(1.0f / 60);
        benchmark::DoNotOptimize(e.particles().data());
    }
    state.counters["particles"] = static_cast<double>(e.particleCount());
}
BENCHMARK(BM_ParticleUpdate)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_ParticleBatches(benchmark::State& state) {
    engine::Engine engine;
    engine::ParticleEmitter& e = dust(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto batches = engine::buildParticleBatches();
        benchmark::DoNotOptimize(batches.data());
    }
    state.counters["particles"] = static_cast<double>(e.particleCount());
}
BENCHMARK(BM_ParticleBatches)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
