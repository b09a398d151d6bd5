#pragma once

#include "packages/ads/ShownAd.hpp"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace app {

struct Options {
    bool headless = false;
    std::string scene = "0";
    std::optional<long> frames;
    std::optional<float> frameTime;
    std::string dataDir;
    std::string assetDir;
    std::string screenshot;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::string ads = "both";
    std::string platform = "android";
    // The full name of the interface language to switch to (see languageNamed).
    std::optional<std::string> language;
    // An ad to show as soon as its SDK has one (see AdPreview.hpp).
    std::optional<packages::ads::AdKind> showAd;
    // With a window, only the frames saved as pictures are drawn (a bot's run, which wants its
    // pictures, not a show); not a command-line option.
    bool drawOnlyPictures = false;
    // With a window and --frame-time, each frame waits for its time to come, so game time keeps
    // pace with the clock (a bot's run a person watches); not a command-line option.
    bool realSpeed = false;
};

// Frames when none are asked for: headless runs stop after headlessFrames, screenshots are
// taken after screenshotFrames, and a window otherwise runs until it is closed.
inline constexpr long headlessFrames = 600;
inline constexpr long screenshotFrames = 60;
// Seconds per frame of a headless run without --frame-time.
inline constexpr float headlessFrameTime = 1.0f / 60.0f;
// Bounds of --frames and --frame-time: anything beyond is a typing mistake.
inline constexpr long maxFrames = 10'000'000;
inline constexpr double maxFrameTime = 1.0;
inline constexpr int largestWindowSide = 16384;

// The game's options on the command line; the asset folder defaults to the game's own.
void addOptions(CLI::App& cli, Options& options);

// The folder of the stored settings and the language choice: --data-dir, else the user's.
std::filesystem::path dataDirectory(const Options& options);

// The full name of the interface language called `text` by its full name ("Hindi (India)") or
// its code ("hi"); nothing for anything else.
std::optional<std::string_view> languageNamed(std::string_view text);

// Why `folder` cannot be the game's assets folder (it is none, or holds no scenes/build.yaml);
// empty when it can.
std::string assetFolderProblem(const std::filesystem::path& folder);

// "1280x720" as width and height, each 1 to largestWindowSide; nothing for anything else.
std::optional<std::pair<int, int>> parseSize(std::string_view text);

} // namespace app
