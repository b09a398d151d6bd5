#include "engine/Modules.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Format.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/Tags.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

struct Options {
    bool headless = false;
    std::string scene = "0";
    long frames = 600;
    float frameTime = 1.0f / 60.0f;
    std::string dataDir;
    std::string assetDir = PLOWDAY_ASSET_DIR;
};

std::size_t countObjects(engine::Engine& engine) {
    std::size_t n = 0;
    for (engine::Scene* scene : engine.scenes().loadedScenes()) {
        scene->forEachObject([&](engine::GameObject&) { ++n; });
    }
    return n;
}

int runHeadless(const Options& options) {
    std::filesystem::path dataDir = options.dataDir.empty()
                                        ? engine::SettingsStore::defaultDataDir()
                                        : std::filesystem::path(options.dataDir);
    engine::EngineConfig config;
    config.assetDir = options.assetDir;
    config.settings = engine::SettingsStore::openInDataDir(dataDir);
    engine::Engine engine(std::move(config));

    engine::registerEngineModules(engine.assets());
    game::tags::defineTags();
    auto& scenes = engine.scenes();
    if (!scenes.loadBuildList(engine.assets().root() / "scenes" / "build.yaml")) {
        return 1;
    }
    auto index = engine::format::parseInt32(options.scene);
    bool loaded = index ? scenes.loadSceneNow(*index) : scenes.loadSceneNow(options.scene);
    if (!loaded) {
        return 1;
    }
    std::printf("scene %s\n", scenes.activeSceneName().c_str());

    std::string shown = scenes.activeSceneName();
    for (long f = 0; f < options.frames; ++f) {
        engine.frame(options.frameTime);
        if (scenes.activeSceneName() != shown) {
            shown = scenes.activeSceneName();
            std::printf("scene %s\n", shown.c_str());
        }
    }
    std::printf("ran %ld frames, %.2f s of game time; scene %s with %zu objects\n",
                engine.time().frameCount(), engine.time().time(), shown.c_str(),
                countObjects(engine));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Plowday"};
    app.add_flag("--headless", options.headless, "run without a window");
    app.add_option("--scene", options.scene, "scene to open, by build index or name")
        ->capture_default_str();
    app.add_option("--frames", options.frames, "frames to run (headless)")->capture_default_str();
    app.add_option("--frame-time", options.frameTime, "seconds per headless frame")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "folder of the stored settings");
    app.add_option("--assets", options.assetDir, "the assets folder")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    if (!options.headless) {
        engine::log::warning("This build has no window yet; running headless.");
    }
    return runHeadless(options);
}
