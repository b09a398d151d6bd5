#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FloatProperty;
struct TypeInfo;

struct Keyframe {
    float time = 0;
    float value = 0;
};

enum class Interpolation { Linear, Constant };

// What a curve drives on its target object.
enum class CurveTarget { LocalPosition, LocalEulerAngles, LocalScale, Active, Property };

// One animated value: a target below the animated object and a property of it, with its keys.
struct AnimationCurve {
    // Child path from the animated object, "A/B"; empty for the object itself.
    std::string path;
    // As written: "localPosition.x", "active", "Image.fillAmount".
    std::string propertyName;
    CurveTarget target = CurveTarget::Property;
    int axis = 0; // x, y, z of a Transform target
    // For a Property target: the component class and its reflected float.
    const TypeInfo* type = nullptr;
    const FloatProperty* property = nullptr;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys; // at least one, in time order

    // Before the first key the first value, after the last the last value. Keys sharing a time
    // make a jump: at that time the later key holds. A curve made without keys gives 0.
    float evaluate(float time) const;
};

// A clip: curves over a length in seconds, played once or looping.
//
// File assets/clips/<name>.yaml:
//   length: 2                  # seconds; optional, the last key's time by default
//   loop: false                # optional
//   curves:
//     - path: Bar/Fill         # optional; the animated object itself when left out
//       property: Image.fillAmount
//       interpolation: linear  # optional: linear or constant
//       keys: [[0, 0], [2, 1]] # [time, value], times in order, none past the length
//
// Properties: "localPosition.x" (.y, .z), "localEulerAngles.x" (written as Euler angles, kept as
// written), "localScale.x", "active" (always a step: shown at 0.5 and above), or
// "Class.property" for a float a component class registers with TypeBuilder::property.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;

    // The clip time a play time shows: wrapped for a loop, held at the end otherwise.
    float sampleTime(float playTime, bool looping) const;
};

// Reads a clip file; every fault is a SceneError at "file:line". The component classes named by
// curves must be registered already.
std::shared_ptr<AnimationClip> parseClip(std::string_view text, const std::string& file,
                                         const std::string& name);

} // namespace engine
