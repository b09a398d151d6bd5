/*
 * Makes the animation components known to reflection, and clips and animator controllers loadable
 * as assets.
 */
#include "engine/anim/AnimTypes.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"

namespace engine {

void registerAnimTypes() {
    // The base is registered ahead of the two classes that name it as theirs.
    registerType<ClipPlayer, Component>("ClipPlayer");
    registerType<Animator, ClipPlayer>("Animator");
    registerType<Animation, ClipPlayer>("Animation");
}

void registerAnimAssets(Assets& assets) {
    // parseClip takes no Assets, so the lambda accepts that argument and drops it.
    assets.registerFileLoader<AnimationClip>(
        "clips", [](std::string_view text, const std::string& file, const std::string& name,
                    Assets&) { return parseClip(text, file, name); });
    assets.registerFileLoader<AnimatorController>("animators", parseController);
}

} // namespace engine
