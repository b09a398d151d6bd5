/*
 * Samples animation curves and reads clip files into them. parseClip() checks the top map and
 * calls readCurve() for each curve, which resolves the property through readTarget() and then
 * reads the keys. Names are resolved to a target, axis or reflected property while loading, so a
 * misspelt one fails there with its file position. The readers also ensure what evaluate() relies
 * on, keys in time order.
 */
#include "engine/anim/AnimationClip.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/YamlValues.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // Finds the first key strictly later than the time. With keys at 0, 1 and 1, time 1 skips both
    // keys at 1, so the last of them counts as reached.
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
    // The divisor is above 0, because next is later than the time and before is not. Keys [0, 0]
    // and [2, 1] at time 0.5 give 0.25.
    return math::lerp(before.value, next->value, (time - before.time) / (next->time - before.time));
}

float AnimationClip::sampleTime(float playTime, bool looping) const {
    // Covers a clip whose only keys are at 0, where fmod would divide by zero.
    if (length <= 0) {
        return 0;
    }
    if (looping) {
        // With length 2, a play time of 5 shows 1, and a play time of exactly 2 shows the start
        // again, not the last frame.
        return std::fmod(std::max(playTime, 0.0f), length);
    }
    return std::clamp(playTime, 0.0f, length);
}

namespace {

using fielddetail::fail;

void readTarget(AnimationCurve& curve, const FieldValue& value) {
    const std::string& name = curve.propertyName;
    if (name == "active") {
        curve.target = CurveTarget::Active;
        return;
    }
    std::size_t dot = name.find('.');
    // Without a dot, substr() takes the whole name as the head and the tail stays empty.
    std::string head = name.substr(0, dot);
    std::string tail = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    static const std::pair<const char*, CurveTarget> transformTargets[] = {
        {"localPosition", CurveTarget::LocalPosition},
        {"localEulerAngles", CurveTarget::LocalEulerAngles},
        {"localScale", CurveTarget::LocalScale}};
    for (const auto& [prefix, target] : transformTargets) {
        if (head == prefix) {
            if (tail != "x" && tail != "y" && tail != "z") {
                fail(value, std::string(prefix) + ".x, .y or .z, not '" + name + "'");
            }
            curve.target = target;
            // Relies on the check above: x, y and z are consecutive characters and give 0, 1 and
            // 2.
            curve.axis = tail[0] - 'x';
            return;
        }
    }
    // Reached by names such as "Image" or "Image."; a bare "localScale" has already failed above
    // for want of an axis.
    if (tail.empty()) {
        fail(value, "a property as Class.property, a Transform axis or active, not '" + name + "'");
    }
    curve.type = TypeRegistry::global().find(head);
    if (!curve.type) {
        throw SceneError(value.where, "no component class named '" + head + "'");
    }
    curve.property = curve.type->findProperty(tail);
    if (!curve.property) {
        throw SceneError(value.where,
                         "the class " + head + " has no animatable property '" + tail + "'");
    }
}

std::vector<Keyframe> readKeys(const FieldValue& value) {
    std::vector<Keyframe> keys;
    for (const FieldValue& item : yaml::items(&value, "a list of [time, value] keys")) {
        const std::vector<FieldValue>& pair = yaml::items(&item, "a key as [time, value]");
        if (pair.size() != 2) {
            fail(item, "a key as [time, value]");
        }
        Keyframe key{yaml::nonNegative(pair[0]), yaml::plain<float>(pair[1])};
        // Equal times pass, which is how a jump is written: [1, 0] followed by [1, 5].
        if (!keys.empty() && key.time < keys.back().time) {
            fail(item, "keys in time order");
        }
        keys.push_back(key);
    }
    if (keys.empty()) {
        fail(value, "at least one key");
    }
    return keys;
}

AnimationCurve readCurve(const FieldValue& value) {
    yaml::checkMap(value, "a curve map", {"path", "property", "interpolation", "keys"});
    AnimationCurve curve;
    if (const FieldValue* path = value.find("path"); path && !path->isNull()) {
        if (!path->isScalar()) {
            fail(*path, "a child path");
        }
        curve.path = path->scalar;
    }
    const FieldValue& property = yaml::required(value, "property");
    curve.propertyName = yaml::text(property, "a property name");
    // Must come before the interpolation is read, since the checks there depend on the target.
    readTarget(curve, property);
    if (const FieldValue* interpolation = value.find("interpolation")) {
        std::string mode = yaml::text(*interpolation, "linear or constant");
        if (mode == "constant") {
            curve.interpolation = Interpolation::Constant;
        } else if (mode != "linear") {
            fail(*interpolation, "linear or constant, not '" + mode + "'");
        } else if (curve.target == CurveTarget::Active) {
            fail(*interpolation, "no interpolation for 'active': it is always a step");
        }
    }
    // Applies when the file leaves the interpolation out; the curve would otherwise keep the
    // linear default.
    if (curve.target == CurveTarget::Active) {
        curve.interpolation = Interpolation::Constant;
    }
    curve.keys = readKeys(yaml::required(value, "keys"));
    return curve;
}

} // namespace

std::shared_ptr<AnimationClip> parseClip(std::string_view text, const std::string& file,
                                         const std::string& name) {
    FieldValue top = yaml::parse(text, file);
    yaml::checkMap(top, "a clip map with 'curves'", {"length", "loop", "curves"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (const FieldValue* loop = top.find("loop")) {
        clip->loop = yaml::plain<bool>(*loop);
    }
    for (const FieldValue& c : yaml::items(&yaml::required(top, "curves"), "a list of curves")) {
        clip->curves.push_back(readCurve(c));
        // readKeys() refuses an empty list and keeps time order, so the last key exists and is the
        // curve's latest.
        clip->length = std::max(clip->length, clip->curves.back().keys.back().time);
    }
    if (const FieldValue* length = top.find("length")) {
        float lastKey = clip->length;
        // A written length may exceed the last key but not cut it off: with the last key at 2, a
        // length of 3 holds the final values for one more second, and 1.5 is an error.
        clip->length = yaml::nonNegative(*length);
        if (lastKey > clip->length) {
            fail(*length,
                 fmt::format("a length that holds every key (the last is at {} s)", lastKey));
        }
    }
    return clip;
}

} // namespace engine
