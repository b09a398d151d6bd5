/*
 * Times a frame over many behaviours, a lookup by path, a scene load from disk and the parse of a
 * scene's text. Each benchmark registers the types first and builds its objects or text ahead of
 * its loop, so setup stays out of the measured time. Spinner is the shared load: the frame
 * benchmark adds it from code, while the two YAML benchmarks reach it by its registered name.
 */
#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/scene/SceneManager.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace {

// A typical small behaviour: some per-frame motion, a repeating delayed call, a routine.
class Spinner : public engine::Behaviour {
public:
    float speed = 30;
    int calls = 0;

    // These strings are the link to the rest: "speed" is the key under fields in the YAML and
    // "Tick" is what invokeRepeating asks for, so a rename has to be made in both places.
    static void reflect(engine::TypeBuilder<Spinner>& t) {
        t.field("speed", &Spinner::speed).method("Tick", &Spinner::Tick);
    }
    void Tick() { ++calls; }

    // Has no end of its own. Each wait of 0.25 s spans about 15 frames of 1/60 s, so a typical
    // frame finds the routine still waiting.
    engine::Routine blink() {
        for (;;) {
            co_await engine::seconds(0.25f);
            ++calls;
        }
    }

protected:
    void update() override {
        transform().rotate({0, speed * engine::Engine::current().time().deltaTime(), 0});
    }
};

// Runs again whenever a benchmark function is entered, so registration has to stand being repeated
// within one process.
void registerBenchTypes() {
    engine::registerEngineTypes();
    engine::registerType<Spinner, engine::Behaviour>("Spinner");
}

void BM_FrameOf10000Behaviours(benchmark::State& state) {
    registerBenchTypes();
    engine::log::setStderrEnabled(false);
    engine::Engine engine;
    for (int i = 0; i < 10000; ++i) {
        auto& o = engine.createObject(fmt::format("o{}", i));
        auto& s = o.addComponent<Spinner>();
        if (i % 2 == 0) {
            s.invokeRepeating("Tick", 0.5f, 0.5f);
        }
        // Multiples of 4 are even too, so these 2,500 objects also carry a repeating call; another
        // 2,500 have the call alone and 5,000 only update.
        if (i % 4 == 0) {
            s.startRoutine(s.blink());
        }
    }
    engine.frame(1.0f / 60);
    for (auto _ : state) {
        engine.frame(1.0f / 60);
    }
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMillisecond);

// A path from a root among 2,000 roots of five objects each, as bots and game code look up
// buttons and panels.
void BM_FindByPath(benchmark::State& state) {
    registerBenchTypes();
    engine::log::setStderrEnabled(false);
    engine::Engine engine;
    for (int i = 0; i < 2000; ++i) {
        auto& root = engine.createObject(fmt::format("root{}", i));
        for (int k = 0; k < 4; ++k) {
            engine.createObject(fmt::format("part{}", k)).setParent(&root, false);
        }
    }
    for (auto _ : state) {
        // The last child of the last root created: a search in creation order would pass all the
        // others first.
        benchmark::DoNotOptimize(engine.find("root1999/part3"));
    }
}
BENCHMARK(BM_FindByPath)->Unit(benchmark::kMicrosecond);

void BM_SceneLoadOf2000Objects(benchmark::State& state) {
    registerBenchTypes();
    engine::log::setStderrEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "plowday-bench-scene";
    std::filesystem::create_directories(dir);
    {
        // The enclosing block closes the stream, which flushes the text to disk before the engine
        // loads it.
        std::ofstream out(dir / "big.yaml");
        out << "objects:\n";
        for (int i = 0; i < 1000; ++i) {
            out << "  - name: row" << i << "\n    position: [" << i << ", 0, 0]\n"
                << "    components:\n      - type: Spinner\n        fields: { speed: 10 }\n"
                << "    children:\n      - name: part\n        rotation: [0, 90, 0]\n";
        }
    }
    engine::EngineConfig config;
    config.assetDir = dir;
    engine::Engine engine(std::move(config));
    engine.scenes().setBuildList({{"big", dir / "big.yaml"}});
    for (auto _ : state) {
        if (!engine.scenes().loadSceneNow(0)) {
            state.SkipWithError("scene did not load");
            break;
        }
        // Inside the timed loop, so the result is a load plus one frame.
        engine.frame(1.0f / 60);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SceneLoadOf2000Objects)->Unit(benchmark::kMillisecond);

// The first load of a file: reading and checking the YAML as well as building.
void BM_SceneFileReadOf2000Objects(benchmark::State& state) {
    registerBenchTypes();
    std::string text = "objects:\n";
    for (int i = 0; i < 1000; ++i) {
        text += "  - name: row" + std::to_string(i) + "\n    position: [" + std::to_string(i) +
                ", 0, 0]\n    components:\n      - type: Spinner\n        fields: { speed: 10 "
                "}\n    children:\n      - name: part\n        rotation: [0, 90, 0]\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::scenefile::parse(text, "big.yaml"));
    }
}
BENCHMARK(BM_SceneFileReadOf2000Objects)->Unit(benchmark::kMillisecond);

} // namespace
