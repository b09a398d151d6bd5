#pragma once

#include "engine/core/Reflection.hpp"
#include "engine/core/World.hpp"
#include "engine/storage/SettingsStore.hpp"

#include <filesystem>
#include <memory>

namespace engine {

class Assets;
class SceneManager;

struct EngineConfig {
    std::filesystem::path assetDir;
    // The stored settings; an empty store in memory when none is given.
    std::unique_ptr<SettingsStore> settings;
    // Where files made from the assets are kept between runs (DiskCache.hpp); none when empty.
    // The game keeps them in its data folder, beside the stored settings.
    std::filesystem::path cacheDir = {};
};

// The engine: the world (World.hpp) with the assets, the stored settings and the scene loads,
// and the frame that drives them all. One per process (tests make a fresh one each).
//
// Frame order (Engine::frame):
//   1. input: the input state takes this frame's edges; systems' onInput (UI events)
//   2. pending starts
//   3. fixed steps, as many as the accumulated scaled time holds (at most 20):
//      fixedUpdate of every behaviour, then systems' onFixedStep (physics, triggers)
//   4. pending starts again (behaviours activated during the fixed steps)
//   5. update
//   6. due delayed calls
//   7. due timed routines
//   8. lateUpdate
//   9. onRenderFrame (unscaled, once per rendered frame); systems' onFrameEnd
//  10. end of frame: destroys, then a requested scene load
// A behaviour's start runs before its first fixedUpdate or update, possibly long after the
// scene started (at its object's first activation). Callbacks that fail are logged and only
// that callback is abandoned.
class Engine : public World {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine() override;

    static Engine& current();
    static bool exists();

    SceneManager& scenes() { return *scenes_; }
    Assets& assets() { return *assets_; }
    SettingsStore& settings() { return *settings_; }

    void frame(float unscaledDeltaTime);

private:
    void endOfFrame();

    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SceneManager> scenes_;
};

} // namespace engine
