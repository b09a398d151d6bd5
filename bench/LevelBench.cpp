// A real level run on the headless engine, set up as the game sets itself up (localization, ads,
// platform, every engine module and game class) and entered as the e2e tests enter it: the build
// list loaded, the main menu's defaults stored, the on-screen controls chosen. Each iteration is a
// fresh engine and level; the load and anything before the measured phase run with the clock
// stopped. The "sim_s_per_s" counter is the game time the measured frames cover per second of run
// time: a level should run far faster than real time headless (1000 or more), so long bot runs stay
// cheap.
#include "app/GameSetup.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/UiDriver.hpp"
#include "levelbot/Arrival.hpp"
#include "levelbot/DrivingBot.hpp"
#include "levelbot/Level2.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int cultivatorLevel = 6; // "6Level2Cultivator"
constexpr float frameTime = 1.0f / 60;
// The intro camera flight, the hand-over of the tractor and a wait with its first dialog shown.
constexpr int introFrames = 20 * 60;
constexpr int drivingFrames = 20 * 60;
constexpr int fieldWorkFrames = 10 * 60;

std::filesystem::path benchData() {
    return std::filesystem::temp_directory_path() / "plowday-bench-data";
}

// The files the game keeps in its data folder's cache, as a player's game keeps them.
std::filesystem::path benchCache() {
    return benchData() / "cache";
}

engine::EngineConfig levelConfig() {
    engine::EngineConfig config;
    config.assetDir = PLOWDAY_ASSET_DIR;
    config.cacheDir = benchCache();
    return config;
}

struct LevelRun {
    engine::Engine engine{levelConfig()};
    engine::LogCapture log;

    LevelRun() {
        engine::statics::resetAll();
        app::Options options;
        options.headless = true;
        options.assetDir = PLOWDAY_ASSET_DIR;
        options.dataDir = benchData().string();
        app::gameSetup(options)(engine);
    }

    bool open(int buildIndex) {
        if (!enter()) {
            return false;
        }
        return engine.scenes().loadSceneNow(buildIndex);
    }

    // Everything before the level's load.
    bool enter() {
        if (!engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) / "scenes" /
                                           "build.yaml")) {
            return false;
        }
        engine.input().setScreenSize(1280, 720);
        levelbot::arriveFromMenus(engine, 1);
        return true;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.frame(frameTime);
        }
    }

    // The engine started and the first dialog closed, as a player does after the hand-over.
    bool takeOver() {
        if (!engine::ui::driver::click("HUD/GamePlayGUI/EngineOnBtn")) {
            return false;
        }
        frames(60);
        return engine::ui::driver::click("HUD/Dialogs/FirstDlg/OkBtn");
    }
};

// A fresh engine on the level, or none with the benchmark marked failed.
std::unique_ptr<LevelRun> openLevel(benchmark::State& state) {
    auto run = std::make_unique<LevelRun>();
    if (!run->open(cultivatorLevel)) {
        state.SkipWithError("the level did not load");
        return nullptr;
    }
    return run;
}

void report(benchmark::State& state, int framesPerIteration, int errors) {
    state.counters["sim_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * framesPerIteration * frameTime,
                           benchmark::Counter::kIsRate);
    state.counters["errors"] = errors;
}

// Times one phase of the level per iteration, each on a fresh level: `ready` brings the level to
// the phase's start untimed and returns the phase, or nothing with the reason in `why`. Gives the
// errors the runs logged.
using Phase = std::function<void()>;
int timePhase(benchmark::State& state,
              const std::function<Phase(LevelRun&, std::string& why)>& ready) {
    engine::log::setStderrEnabled(false);
    int errors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = openLevel(state);
        if (!run) {
            break;
        }
        std::string why;
        Phase phase = ready(*run, why);
        if (!phase) {
            state.SkipWithError(why.c_str());
            break;
        }
        state.ResumeTiming();
        phase();
        state.PauseTiming();
        errors += run->log.count(engine::LogLevel::Error);
        run.reset();
        state.ResumeTiming();
    }
    return errors;
}

void BM_Level2Intro(benchmark::State& state) {
    int errors = timePhase(state, [](LevelRun& run, std::string&) -> Phase {
        return [&run] { run.frames(introFrames); };
    });
    report(state, introFrames, errors);
}
BENCHMARK(BM_Level2Intro)->Unit(benchmark::kMillisecond)->Iterations(20);

// The tractor driven at full gas by the arrow key (with the on-screen controls chosen, keys drive
// where no control is held).
void BM_Level2Driving(benchmark::State& state) {
    float speed = 0;
    int errors = timePhase(state, [&speed](LevelRun& run, std::string& why) -> Phase {
        run.frames(introFrames);
        if (!run.takeOver() || !packages::vehicle::current()) {
            why = "the tractor was not handed over";
            return {};
        }
        run.engine.input().pressKey(engine::Key::Up);
        return [&run, &speed] {
            run.frames(drivingFrames);
            speed = packages::vehicle::current()->speed();
        };
    });
    report(state, drivingFrames, errors);
    state.counters["km/h at end"] = speed;
}
BENCHMARK(BM_Level2Driving)->Unit(benchmark::kMillisecond)->Iterations(20);

// The bot ploughing on once half the field is worked, with its patches laid: the level's heaviest
// frames, the bot's own work included.
void BM_Level2FieldWork(benchmark::State& state) {
    int errors = timePhase(state, [](LevelRun& run, std::string& why) -> Phase {
        auto bot = std::make_shared<levelbot::DrivingBot>();
        auto halfDone = std::make_shared<bool>(false);
        auto script = std::make_shared<levelbot::Script>(levelbot::level2(
            *bot, [halfDone](const std::string& name) { *halfDone |= name == "field-half"; }));
        for (int i = 0; i < 300 * 60 && !*halfDone && script->tick(); ++i) {
            run.engine.frame(frameTime);
        }
        if (!*halfDone) {
            why = "the bot did not work half the field";
            return {};
        }
        return [&run, bot, script] {
            for (int i = 0; i < fieldWorkFrames && script->tick(); ++i) {
                run.engine.frame(frameTime);
            }
        };
    });
    report(state, fieldWorkFrames, errors);
}
BENCHMARK(BM_Level2FieldWork)->Unit(benchmark::kMillisecond)->Iterations(5);

// The level's load alone. The cold loads are the first in their process: run each alone in a
// fresh one (--benchmark_filter=BM_Level2ColdLoad$). BM_Level2ColdLoad finds the disk cache as
// earlier runs left it, which is what a player waits for from the game's second start;
// BM_Level2FirstLoad empties it first, as at the very first start. BM_Level2Load's later
// iterations show what stays cached in the process.
void loadLevel(benchmark::State& state, bool emptyDiskCache) {
    engine::log::setStderrEnabled(false);
    if (emptyDiskCache) {
        std::filesystem::remove_all(benchCache());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<LevelRun>();
        if (!run->enter()) {
            state.SkipWithError("the build list did not load");
            break;
        }
        state.ResumeTiming();
        if (!run->engine.scenes().loadSceneNow(cultivatorLevel)) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}

void BM_Level2ColdLoad(benchmark::State& state) {
    loadLevel(state, false);
}
BENCHMARK(BM_Level2ColdLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Level2FirstLoad(benchmark::State& state) {
    loadLevel(state, true);
}
BENCHMARK(BM_Level2FirstLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Level2Load(benchmark::State& state) {
    loadLevel(state, false);
}
BENCHMARK(BM_Level2Load)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
