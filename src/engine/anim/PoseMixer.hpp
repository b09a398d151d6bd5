#pragma once

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Ref.hpp"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Writes what a component's clips animate on its object tree. Each frame the playing clips are
// added with their weights and the blend is written once: the weighted average of the clips'
// values, and where the weights that animate a value fall short of 1 (a clip fading in from
// nothing) the rest keeps the value as it stands.
class PoseMixer {
public:
    void add(GameObject& root, const std::shared_ptr<const AnimationClip>& clip, float clipTime,
             float weight);
    void apply();
    // Targets are looked up again at the next add (the tree may have changed meanwhile).
    void reset();

private:
    struct Target {
        CurveTarget kind;
        int axis;
        const FloatProperty* property;
        Ref<GameObject> object;
        Ref<Component> component; // the Transform, or the component of the property
        float sum = 0;
        float weight = 0;

        bool live() const;
        float read() const;
        void write(float value) const;
    };
    struct BoundClip {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<std::pair<const AnimationCurve*, std::size_t>> curves;
    };

    const BoundClip& bind(GameObject& root, const std::shared_ptr<const AnimationClip>& clip);
    std::size_t slot(Target target);

    std::vector<Target> targets_;
    std::vector<BoundClip> clips_;
};

} // namespace engine
