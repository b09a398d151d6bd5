#include "engine/runtime/Engine.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneManager.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Engine* currentEngine = nullptr;

// Fixed steps have a float length: the comparison forgives its rounding, so that twenty of them
// fill the longest frame.
constexpr double fixedSlack = 1e-6;
} // namespace

Engine::Engine(EngineConfig config)
    : assets_(std::make_unique<Assets>(config.assetDir, DiskCache(config.cacheDir))),
      settings_(config.settings ? std::move(config.settings) : SettingsStore::openInMemory()),
      scenes_(std::make_unique<SceneManager>(*this, *assets_)) {
    currentEngine = this;
}

Engine::~Engine() {
    // The world ends first: its objects may still reach the assets, settings and scene loads.
    clear();
    scenes_.reset();
    if (currentEngine == this) {
        currentEngine = nullptr;
    }
}

Engine& Engine::current() {
    if (!currentEngine) {
        throw MissingReferenceError("no engine is running");
    }
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

void Engine::frame(float unscaledDeltaTime) {
    ++time_.frameCount_;
    // A frame time that is no number passes no time (std::clamp would let NaN through).
    float dt = std::isfinite(unscaledDeltaTime)
                   ? std::clamp(unscaledDeltaTime, 0.0f, Time::maximumDeltaTime)
                   : 0.0f;
    time_.unscaledDeltaTime_ = dt;
    time_.deltaTime_ = dt * time_.timeScale_;
    time_.unscaledTime_ += dt;
    time_.time_ += time_.deltaTime_;

    input_.beginFrame();
    forEachSystem([](EngineSystem& s) { s.onInput(); });

    runPendingStarts();

    // Fixed steps accumulate scaled time, so physics stands still under the paused scale.
    time_.fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
    while (time_.fixedAccumulator_ + fixedSlack >= Time::fixedDeltaTime &&
           steps < Time::maxFixedStepsPerFrame) {
        time_.inFixedStep_ = true;
        forEachBehaviour(FrameHook::FixedUpdate, &Lifecycle::fixedUpdate);
        forEachSystem([](EngineSystem& s) { s.onFixedStep(); });
        time_.inFixedStep_ = false;
        time_.fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    if (steps == Time::maxFixedStepsPerFrame) {
        time_.fixedAccumulator_ = std::min(time_.fixedAccumulator_, double(Time::fixedDeltaTime));
    }

    runPendingStarts();
    forEachBehaviour(FrameHook::Update, &Lifecycle::update);
    scheduler_.runDueCalls();
    scheduler_.runDueRoutines();
    forEachBehaviour(FrameHook::LateUpdate, &Lifecycle::lateUpdate);
    forEachBehaviour(FrameHook::RenderFrame, &Lifecycle::renderFrame);
    forEachSystem([](EngineSystem& s) { s.onFrameEnd(); });
    endOfFrame();
}

void Engine::endOfFrame() {
    destroyPending();
    scenes_->endOfFrame();
    sweepDead();
}

} // namespace engine
