// What a frame costs per delayed call, routine and plain behaviour, at 1k / 10k / 100k of them:
// each kind alone, so the cost of one does not hide the growth of another. A frame should cost
// about the same per item at every size.
#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/runtime/Engine.hpp"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public engine::Behaviour {
public:
    int calls = 0;

    static void reflect(engine::TypeBuilder<Ticker>& t) { t.method("Tick", &Ticker::Tick); }
    void Tick() { ++calls; }

    engine::Routine wait() {
        for (;;) {
            co_await engine::seconds(0.25f);
            ++calls;
        }
    }
};

// Moves a little every frame and schedules nothing.
class Mover : public engine::Behaviour {
protected:
    void update() override { transform().translate({0, 0, 0.001f}); }
};

enum class Kind { Calls, Routines, Behaviours };

void frames(benchmark::State& state, Kind kind) {
    static const bool registered = [] {
        engine::registerEngineTypes();
        engine::registerType<Ticker, engine::Behaviour>("ScalingTicker");
        engine::registerType<Mover, engine::Behaviour>("ScalingMover");
        return true;
    }();
    (void)registered;
    engine::log::setStderrEnabled(false);
    engine::Engine engine;
    auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = engine.createObject("o");
        if (kind == Kind::Behaviours) {
            o.addComponent<Mover>();
            continue;
        }
        auto& t = o.addComponent<Ticker>();
        if (kind == Kind::Calls) {
            // Spread over a second, so every frame runs some of them.
            t.invokeRepeating("Tick", static_cast<float>(i % 60) / 60, 1.0f);
        } else {
            t.startRoutine(t.wait());
        }
    }
    engine.frame(1.0f / 60);
    for (auto _ : state) {
        engine.frame(1.0f / 60);
    }
    state.counters["per_item_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameOfDelayedCalls(benchmark::State& state) {
    frames(state, Kind::Calls);
}
void BM_FrameOfRoutines(benchmark::State& state) {
    frames(state, Kind::Routines);
}
void BM_FrameOfBehaviours(benchmark::State& state) {
    frames(state, Kind::Behaviours);
}
BENCHMARK(BM_FrameOfDelayedCalls)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfBehaviours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
