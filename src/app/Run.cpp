/*
 * Runs the game, either as a bare loop of engine frames or in a window with input, sound and
 * drawing. Both ways build the engine alike, open the first scene, then step frames and report
 * scene changes until the frame limit or a quit request. In the window, a pass takes events,
 * updates the input, steps the engine, plays its voices and then draws, so a frame acts on the
 * newest input and the picture shows its outcome. The result is 0 after a completed run and 1 when
 * the first scene does not open or the windowed run throws.
 */
#include "app/Run.hpp"

#include "app/AdOverlay.hpp"
#include "app/AdPreview.hpp"
#include "app/AudioDevice.hpp"
#include "app/InputMapper.hpp"
#include "app/Png.hpp"
#include "app/Renderer.hpp"
#include "app/Toast.hpp"
#include "app/Window.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Format.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/DrawList.hpp"
#include "game/level/shared/Keys.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/platform/Platform.hpp"
#include "packages/platform/Toasts.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace app {
namespace {

std::size_t countObjects(engine::Engine& engine) {
    std::size_t n = 0;
    for (engine::Scene* scene : engine.scenes().loadedScenes()) {
        scene->forEachObject([&](engine::GameObject&) { ++n; });
    }
    return n;
}

// --show-ad, once the first scene is up.
std::optional<AdPreview> makePreview(const Options& options) {
    std::optional<AdPreview> preview;
    if (options.showAd) {
        preview.emplace(*options.showAd);
    }
    return preview;
}

std::unique_ptr<engine::Engine> makeEngine(const Options& options, const EngineSetup& setup) {
    engine::EngineConfig config;
    config.assetDir = options.assetDir;
    config.settings = engine::SettingsStore::openInDataDir(dataDirectory(options));
    config.cacheDir = dataDirectory(options) / "cache";
    auto engine = std::make_unique<engine::Engine>(std::move(config));
    // Runs before a scene is loaded, so whatever it sets up is in place when the first one opens.
    // An empty setup is skipped.
    if (setup) {
        setup(*engine);
    }
    return engine;
}

// Prints the active scene's name whenever it changes, and the closing line.
class SceneReport {
public:
    // Keeps a reference, so the engine must outlive the report; both run functions declare the
    // engine first.
    explicit SceneReport(engine::Engine& engine) : engine_(engine) {}

    // Loads the first scene; false when it or the build list cannot be loaded.
    bool openFirst(const std::string& scene) {
        auto& scenes = engine_.scenes();
        if (!scenes.loadBuildList(engine_.assets().root() / "scenes" / "build.yaml")) {
            return false;
        }
        // Text that parses as a whole number is taken as a place in the build list, anything else
        // as a scene name.
        auto index = engine::format::parseInt32(scene);
        if (!(index ? scenes.loadSceneNow(*index) : scenes.loadSceneNow(scene))) {
            return false;
        }
        // Remembered here so the first afterFrame does not report the same scene again.
        shown_ = scenes.activeSceneName();
        std::printf("scene %s\n", shown_.c_str());
        return true;
    }

    void afterFrame() {
        const std::string& active = engine_.scenes().activeSceneName();
        if (active != shown_) {
            shown_ = active;
            std::printf("scene %s at %.2f s\n", shown_.c_str(), engine_.time().time());
        }
    }

    void close() {
        // The key is copied into a string because printf needs a terminating zero; the temporary
        // lives until the call returns.
        std::printf("ran %ld frames, %.2f s of game time; scene %s with %zu objects; %s %d\n",
                    engine_.time().frameCount(), engine_.time().time(), shown_.c_str(),
                    countObjects(engine_), std::string(game::keys::cash).c_str(),
                    engine_.settings().getInt(game::keys::cash));
    }

private:
    engine::Engine& engine_;
    std::string shown_;
};

int runHeadless(const Options& options, const EngineSetup& setup) {
    auto engine = makeEngine(options, setup);
    SceneReport report(*engine);
    if (!report.openFirst(options.scene)) {
        return 1;
    }
    std::optional<AdPreview> preview = makePreview(options);
    long frames = options.frames.value_or(headlessFrames);
    float frameTime = options.frameTime.value_or(headlessFrameTime);
    // Quitting is checked before each frame, so a request made during one frame stops the run
    // before the next. A count of zero or less runs none.
    for (long f = 0; f < frames && !packages::platform::quitRequested(); ++f) {
        engine->frame(frameTime);
        report.afterFrame();
        if (preview) {
            preview->afterFrame();
        }
    }
    report.close();
    return 0;
}

// The canvases, the platform's toast over them and a shown ad over everything; the texts in the
// interface language.
std::vector<engine::ui::DrawItem> interfaceItems(int width, int height, double now,
                                                 TextCache& text) {
    // Set before the toast is laid out, and in time for the renderer, which builds the other texts
    // with the same cache.
    text.setLanguage(packages::Localization::current().language());
    std::vector<engine::ui::DrawItem> items = engine::ui::drawList();
    if (auto toast = packages::platform::currentToast()) {
        appendToast(items, toast->text, width, height, text);
    }
    if (auto ad = packages::ads::shownAd()) {
        appendAdOverlay(items, *ad, now, width, height);
    }
    return items;
}

void saveScreenshot(const Renderer& renderer, const std::string& file, int width, int height) {
    std::vector<std::uint8_t> pixels = renderer.readPixels(width, height);
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255; // the screen is opaque, whatever alpha the drawing left
    }
    writePng(file, width, height, pixels);
    std::printf("screenshot %s (%d x %d)\n", file.c_str(), width, height);
}

int runWindowed(const Options& options, const EngineSetup& setup,
                const SnapshotRequest& snapshots) {
    // The window comes first because the renderer needs its GL context. Destruction runs in
    // reverse, so the renderer frees its GL objects while the window still exists.
    Window window({"Plowday", options.width, options.height, options.fullscreen, false});
    Renderer renderer;
    AudioDevice audio;
    InputMapper mapper;

    auto engine = makeEngine(options, setup);
    SceneReport report(*engine);
    engine::Input& input = engine->input();
    // The window's size and its drawable size can differ: on a dense display a 1280 x 720 window
    // may draw 2560 x 1440 pixels. The mapper needs both to scale positions, the engine's input
    // just the drawable one.
    auto syncSizes = [&] {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window.handle(), &ww, &wh);
        int dw = window.drawableWidth();
        int dh = window.drawableHeight();
        mapper.setSizes(ww, wh, dw, dh);
        input.setScreenSize(dw, dh);
    };
    // Done before the first scene opens, so the screen size is already known while it loads.
    syncSizes();
    if (!report.openFirst(options.scene)) {
        return 1;
    }
    std::optional<AdPreview> preview = makePreview(options);

    bool screenshot = !options.screenshot.empty();
    // -1 means no limit: the loop then runs until something asks to quit.
    long frames = options.frames.value_or(screenshot ? screenshotFrames : -1);
    // The screenshot is taken on the last frame, so there must be one. This also turns a negative
    // count, which would run without end, into a single frame.
    if (screenshot && frames < 1) {
        frames = 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 started = last;
    auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long f = 0; frames < 0 || f < frames; ++f) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            mapper.handle(event, input);
        }
        // Repeated after the events, so a resize among them counts for this frame's update and
        // drawing.
        syncSizes();
        if (mapper.quit() || packages::platform::quitRequested()) {
            break;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // The first frame has no earlier one to measure from and takes the nominal length, which
        // keeps loading time out of the game's clock.
        float real = f == 0 ? headlessFrameTime
                            : static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        float dt = options.frameTime.value_or(real);

        mapper.update(dt, input);
        window.setScreenMaySleep(!packages::platform::screenNeverSleeps());
        engine->frame(dt);
        report.afterFrame();
        if (preview) {
            preview->afterFrame();
        }

        audio.play(engine::AudioSystem::current().voices());
        if (options.realSpeed && options.frameTime) {
            // Measured from the start of the loop, not from the previous frame, so small errors do
            // not add up and a late frame is caught up by sleeping less. With steps of 0.02 s,
            // frame 50 is due at 1 s; if 0.9 s have passed, it waits 100 ms.
            double due = static_cast<double>(*options.frameTime) * static_cast<double>(f + 1);
            double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - started) / frequency;
            if (due > elapsed) {
                SDL_Delay(static_cast<Uint32>((due - elapsed) * 1000));
            }
        }
        bool last = screenshot && f + 1 == frames;
        // Asked on every pass after the engine's frame, even when nothing ends up drawn.
        std::optional<std::string> picture = snapshots ? snapshots() : std::nullopt;
        // Skips just the drawing and the swap; the engine has already stepped and the sound has
        // been passed on.
        if (options.drawOnlyPictures && !last && !picture) {
            continue;
        }
        int width = window.drawableWidth();
        int height = window.drawableHeight();
        renderer.render(
            engine::buildRenderList(),
            interfaceItems(width, height, engine->time().unscaledTime(), renderer.text()), width,
            height);
        if (last) {
            // Pixels are read before the swap, because the back buffer's contents are undefined
            // after it.
            saveScreenshot(renderer, options.screenshot, width, height);
        }
        if (picture) {
            saveScreenshot(renderer, *picture, width, height);
        }
        window.swap();
    }
    report.close();
    return 0;
}

} // namespace

int run(const Options& options, const EngineSetup& setup, const SnapshotRequest& snapshots) {
    if (options.headless) {
        return runHeadless(options, setup);
    }
    // Covers the windowed run alone: an exception in the headless one passes on to the caller.
    try {
        return runWindowed(options, setup, snapshots);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        return 1;
    }
}

} // namespace app
