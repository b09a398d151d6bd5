#pragma once

#include "app/CommandLine.hpp"
#include "app/Run.hpp"

namespace app {

// The game on a new engine as the options say: the engine's and the game's classes, the
// interface language, the simulated ad SDKs, the platform and the driving controls.
EngineSetup gameSetup(const Options& options);

} // namespace app
