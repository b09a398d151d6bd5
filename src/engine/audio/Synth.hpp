#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/storage/DiskCache.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's sounds, made from a handful of oscillators, envelopes, noise and simple filters.
// Every recipe is deterministic: the same settings give the same samples on every run.
namespace engine::synth {

constexpr int sampleRate = 22050;

// Names what the recipes make: bumped with any change to the samples of any recipe, so that clips
// kept on disk by an older game are made again rather than played.
constexpr std::uint32_t version = 1;

// Settings a recipe file may give; the ranges are what a file may ask for.
constexpr float minSeconds = 0.02f;
constexpr float maxSeconds = 60.0f;
constexpr float minPitch = 0.25f;
constexpr float maxPitch = 4.0f;

struct Recipe {
    std::string recipe;
    // The clip's length; the recipe's own when not given.
    std::optional<float> seconds = std::nullopt;
    // A frequency factor: 2 sounds an octave higher.
    float pitch = 1;
    // Varies the noise and the small irregularities of a recipe.
    std::uint32_t seed = 1;
};

// The recipes there are, in a fixed order. "click", "button", "coin", "engineStart",
// "gearShift" and "crash" play once; "music", "engineIdle", "engineRev", "hooves", "harvester",
// "water", "gravel" and "skid" loop seamlessly.
const std::vector<std::string>& recipeNames();
bool isRecipe(std::string_view name);

// The clip a recipe makes, named `name`, mono at sampleRate, peaks below 1. An unknown recipe or
// a setting out of range is a std::invalid_argument. Each recipe is made once in a process and
// kept in `kept` as "sound-<hash>.bin" for the runs after.
AudioClip synthesize(std::string name, const Recipe& recipe, const DiskCache& kept = {});

} // namespace engine::synth
