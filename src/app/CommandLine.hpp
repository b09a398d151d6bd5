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
    // An ad to show as soon as its SDK has one (see AdPreview.hpp).
    std::optional<packages::ads::AdKind> showAd;
    // With a window, only the frames saved as pictures are drawn (a bot's run, which wants its
    // pictures, not a show); not a command-line option.
    bool drawOnlyPictures = false;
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

// "1280x720" as width and height, each 1 to largestWindowSide; nothing for anything else.
std::optional<std::pair<int, int>> parseSize(std::string_view text);

} // namespace app
