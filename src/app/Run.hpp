#pragma once

#include "app/CommandLine.hpp"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// What the game sets up on a new engine before its first scene loads (its classes, tags, the
// packages' settings).
using EngineSetup = std::function<void(engine::Engine&)>;

// Runs the game as the options say and gives the process's exit code: 0 after the frames ran
// (or the window was closed, or the game asked to quit), 1 when the build list or the scene
// cannot be loaded, the window cannot be opened or the screenshot cannot be saved.
//
// Both modes print "scene NAME" when a scene becomes active and a closing line with the frames
// run, the game time and the objects of the last scene, and both end once the game asks to quit.
// Headless, each frame lasts --frame-time (1/60 s). With a window, frames last the real time
// between them unless --frame-time is given (with realSpeed, such a frame then waits until the
// clock has caught up with the game); each frame feeds SDL's events to the engine's input, runs
// the engine, draws its render list and interface (with the platform's toast and, over
// everything, the overlay of a shown ad; see AdOverlay.hpp), plays its voices, applies the
// screen-sleep setting, and ends the loop when the window closes or the platform asks to quit. With
// --show-ad, an ad of that kind shows as soon as its SDK has one.
//
// `snapshots`, asked after each frame in a window, names a file to save that frame's picture in
// (a bot's pictures of the moments it reaches); it is not asked headless.
using SnapshotRequest = std::function<std::optional<std::string>()>;
int run(const Options& options, const EngineSetup& setup, const SnapshotRequest& snapshots = {});

} // namespace app
