/*
 * Reads a clip's recipe from YAML and registers the "audio" loader, which synthesizes an AudioClip
 * from it. Settings left out keep the defaults of synth::Recipe; a bad one throws a SceneError at
 * its place in the file, before any sound is made.
 */
#include "engine/audio/AudioAssets.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Format.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/YamlValues.hpp"

#include <fmt/format.h>

namespace engine {
namespace {

// Both ends of the range are accepted. The message quotes the value as it was written in the file.
float bounded(const FieldValue& v, float min, float max, const char* setting) {
    float value = fielddetail::number(v);
    if (value < min || value > max) {
        throw SceneError(
            v.where, fmt::format("expected {} from {} to {}, not {}", setting, min, max, v.scalar));
    }
    return value;
}

} // namespace

synth::Recipe parseClipRecipe(std::string_view text, const std::string& file) {
    FieldValue top = yaml::parse(text, file);
    yaml::checkMap(top, "settings such as 'recipe: click'", {"recipe", "seconds", "pitch", "seed"});
    // Runs before the settings are read because the code below uses `scalar` directly, which is
    // meaningful only for a single value, not for a list or a map.
    for (const auto& [key, v] : top.entries) {
        if (!v.isScalar()) {
            throw SceneError(v.where, "expected one value for '" + key + "'");
        }
    }
    synth::Recipe recipe;
    const FieldValue& name = yaml::required(top, "recipe");
    if (!synth::isRecipe(name.scalar)) {
        throw SceneError(name.where,
                         fmt::format("unknown recipe '{}'; expected one of {}", name.scalar,
                                     fmt::join(synth::recipeNames(), ", ")));
    }
    recipe.recipe = name.scalar;
    if (const FieldValue* seconds = top.find("seconds")) {
        recipe.seconds = bounded(*seconds, synth::minSeconds, synth::maxSeconds, "seconds");
    }
    if (const FieldValue* pitch = top.find("pitch")) {
        recipe.pitch = bounded(*pitch, synth::minPitch, synth::maxPitch, "a pitch");
    }
    if (const FieldValue* seed = top.find("seed")) {
        auto parsed = format::parseInt32(seed->scalar);
        // Parsing as a signed 32-bit number limits seeds to 0 to 2147483647, so the cast below
        // keeps the value; 3000000000 is refused just as -1 is.
        if (!parsed || *parsed < 0) {
            throw SceneError(seed->where, "expected a whole number from 0 as the seed, not '" +
                                              seed->scalar + "'");
        }
        recipe.seed = static_cast<std::uint32_t>(*parsed);
    }
    return recipe;
}

void registerAudioAssets(Assets& assets) {
    // The lambda captures nothing: the `assets` inside it is the loader's own argument, which
    // hides the outer one, so no reference to the outer object is stored.
    assets.registerFileLoader<AudioClip>("audio", [](std::string_view text, const std::string& file,
                                                     const std::string& name, Assets& assets) {
        return std::make_shared<AudioClip>(
            synth::synthesize(name, parseClipRecipe(text, file), assets.cache()));
    });
}

} // namespace engine
