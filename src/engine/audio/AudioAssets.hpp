#pragma once

#include "engine/audio/Synth.hpp"

#include <string>
#include <string_view>

namespace engine {

class Assets;

// A clip's recipe file, assets/audio/<name>.yaml, is a map of settings:
//   recipe: click     one of synth::recipeNames()
//   seconds: 0.05     optional, the clip's length
//   pitch: 1.5        optional, a frequency factor
//   seed: 7           optional, a whole number from 0 that varies the noise
// A fault is a SceneError naming `file`, the line and what was expected.
synth::Recipe parseClipRecipe(std::string_view text, const std::string& file);

// Lets `assets` make AudioClips from their recipe files. A missing or bad file is logged with
// its name and line, and the clip is missing.
void registerAudioAssets(Assets& assets);

} // namespace engine
