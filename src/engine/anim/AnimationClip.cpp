#include "engine/anim/AnimationClip.hpp"

#include "engine/anim/AnimYaml.hpp"
#include "engine/core/FieldValue.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Reflection.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Keyframe& before = *(next - 1);
    if (interpolation == Interpolation::Constant) {
        return before.value;
    }
    return math::lerp(before.value, next->value, (time - before.time) / (next->time - before.time));
}

float AnimationClip::sampleTime(float playTime, bool looping) const {
    if (length <= 0) {
        return 0;
    }
    if (looping) {
        return std::fmod(std::max(playTime, 0.0f), length);
    }
    return std::clamp(playTime, 0.0f, length);
}

namespace {

using animyaml::Value;

void readTarget(AnimationCurve& curve, const Value& where) {
    const std::string& name = curve.propertyName;
    if (name == "active") {
        curve.target = CurveTarget::Active;
        return;
    }
    std::size_t dot = name.find('.');
    std::string head = name.substr(0, dot);
    std::string tail = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    static const std::pair<const char*, CurveTarget> transformTargets[] = {
        {"localPosition", CurveTarget::LocalPosition},
        {"localEulerAngles", CurveTarget::LocalEulerAngles},
        {"localScale", CurveTarget::LocalScale}};
    for (const auto& [prefix, target] : transformTargets) {
        if (head == prefix) {
            if (tail != "x" && tail != "y" && tail != "z") {
                where.fail(std::string(prefix) + ".x, .y or .z, not '" + name + "'");
            }
            curve.target = target;
            curve.axis = tail[0] - 'x';
            return;
        }
    }
    if (tail.empty()) {
        where.fail("a property as Class.property, a Transform axis or active, not '" + name + "'");
    }
    curve.type = TypeRegistry::global().find(head);
    if (!curve.type) {
        throw SceneError(where.where(), "no component class named '" + head + "'");
    }
    curve.property = curve.type->findProperty(tail);
    if (!curve.property) {
        throw SceneError(where.where(),
                         "the class " + head + " has no animatable property '" + tail + "'");
    }
}

std::vector<Keyframe> readKeys(const Value& value) {
    std::vector<Keyframe> keys;
    for (const Value& item : animyaml::items(value, "a list of [time, value] keys")) {
        std::vector<Value> pair = animyaml::items(item, "a key as [time, value]");
        if (pair.size() != 2) {
            item.fail("a key as [time, value]");
        }
        Keyframe key{animyaml::nonNegative(pair[0]), animyaml::number(pair[1])};
        if (!keys.empty() && key.time < keys.back().time) {
            item.fail("keys in time order");
        }
        keys.push_back(key);
    }
    if (keys.empty()) {
        value.fail("at least one key");
    }
    return keys;
}

AnimationCurve readCurve(const Value& value) {
    animyaml::Map map(value, {"path", "property", "interpolation", "keys"}, "a curve map");
    AnimationCurve curve;
    if (const Value* path = map.find("path"); path && !path->node.IsNull()) {
        if (!path->node.IsScalar()) {
            path->fail("a child path");
        }
        curve.path = path->node.Scalar();
    }
    const Value& property = map.required("property");
    curve.propertyName = animyaml::text(property, "a property name");
    readTarget(curve, property);
    if (const Value* interpolation = map.find("interpolation")) {
        std::string mode = animyaml::text(*interpolation, "linear or constant");
        if (mode == "constant") {
            curve.interpolation = Interpolation::Constant;
        } else if (mode != "linear") {
            interpolation->fail("linear or constant, not '" + mode + "'");
        } else if (curve.target == CurveTarget::Active) {
            interpolation->fail("no interpolation for 'active': it is always a step");
        }
    }
    if (curve.target == CurveTarget::Active) {
        curve.interpolation = Interpolation::Constant;
    }
    curve.keys = readKeys(map.required("keys"));
    return curve;
}

} // namespace

std::shared_ptr<AnimationClip> parseClip(std::string_view text, const std::string& file,
                                         const std::string& name) {
    Value top = animyaml::parse(text, file);
    animyaml::Map map(top, {"length", "loop", "curves"}, "a clip map with 'curves'");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (const Value* loop = map.find("loop")) {
        clip->loop = animyaml::flag(*loop);
    }
    const Value& curves = map.required("curves");
    for (const Value& c : animyaml::items(curves, "a list of curves")) {
        clip->curves.push_back(readCurve(c));
        clip->length = std::max(clip->length, clip->curves.back().keys.back().time);
    }
    if (const Value* length = map.find("length")) {
        float lastKey = clip->length;
        clip->length = animyaml::nonNegative(*length);
        if (lastKey > clip->length) {
            length->fail(
                fmt::format("a length that holds every key (the last is at {} s)", lastKey));
        }
    }
    return clip;
}

std::shared_ptr<AnimationClip> readClip(const std::filesystem::path& file,
                                        const std::string& name) {
    return parseClip(animyaml::readFile(file), file.string(), name);
}

} // namespace engine
