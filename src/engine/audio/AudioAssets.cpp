#include "engine/audio/AudioAssets.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Format.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

std::string whereOf(const std::string& file, const YAML::Mark& mark) {
    return file + ":" + std::to_string(std::max(mark.line, 0) + 1);
}

std::string listOf(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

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
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        throw SceneError(whereOf(file, e.mark), e.msg);
    }
    if (!root.IsMap()) {
        throw SceneError(whereOf(file, root.Mark()), "expected settings such as 'recipe: click'");
    }
    synth::Recipe recipe;
    bool named = false;
    std::set<std::string> seen;
    for (const auto& entry : root) {
        std::string where = whereOf(file, entry.first.Mark());
        const std::string key = entry.first.IsScalar() ? entry.first.Scalar() : std::string();
        if (!seen.insert(key).second) {
            throw SceneError(where, "the key '" + key + "' appears twice");
        }
        if (!entry.second.IsScalar()) {
            throw SceneError(where, "expected one value for '" + key + "'");
        }
        FieldValue v = FieldValue::ofScalar(entry.second.Scalar(), where);
        if (key == "recipe") {
            if (!synth::isRecipe(v.scalar)) {
                throw SceneError(where, "unknown recipe '" + v.scalar + "'; expected one of " +
                                            listOf(synth::recipeNames()));
            }
            recipe.recipe = v.scalar;
            named = true;
        } else if (key == "seconds") {
            recipe.seconds = bounded(v, synth::minSeconds, synth::maxSeconds, "seconds");
        } else if (key == "pitch") {
            recipe.pitch = bounded(v, synth::minPitch, synth::maxPitch, "a pitch");
        } else if (key == "seed") {
            auto seed = format::parseInt32(v.scalar);
            if (!seed || *seed < 0) {
                throw SceneError(where, "expected a whole number from 0 as the seed, not '" +
                                            v.scalar + "'");
            }
            recipe.seed = static_cast<std::uint32_t>(*seed);
        } else {
            throw SceneError(where, "unknown key '" + key + "'; expected one of recipe, " +
                                        "seconds, pitch, seed");
        }
    }
    if (!named) {
        throw SceneError(whereOf(file, root.Mark()), "missing key 'recipe'");
    }
    return recipe;
}

void registerAudioAssets(Assets& assets) {
    assets.registerLoader<AudioClip>([](Assets& a, const std::string& name) {
        std::shared_ptr<AudioClip> clip;
        std::filesystem::path file = a.root() / "audio" / (name + ".yaml");
        if (auto text = readTextFile(file)) {
            try {
                clip = std::make_shared<AudioClip>(
                    synth::synthesize(name, parseClipRecipe(*text, file.string())));
            } catch (const SceneError& e) {
                log::error(e.what());
            }
        }
        return clip;
    });
}

} // namespace engine
