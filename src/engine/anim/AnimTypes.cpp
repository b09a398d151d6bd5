#include "engine/anim/AnimTypes.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"

namespace engine {
namespace {

// A loader that logs a damaged file and gives no asset.
template <class A, class Read>
Assets::Loader<A> loader(const char* folder, Read read) {
    return [folder, read](Assets& assets, const std::string& name) {
        std::shared_ptr<A> asset;
        try {
            asset = read(assets.root() / folder / (name + ".yaml"), name, assets);
        } catch (const SceneError& e) {
            log::error(e.what());
        }
        return asset;
    };
}

} // namespace

void registerAnimTypes() {
    registerType<ClipPlayer, Component>("ClipPlayer");
    registerType<Animator, ClipPlayer>("Animator");
    registerType<Animation, ClipPlayer>("Animation");
}

void registerAnimAssets(Assets& assets) {
    assets.registerLoader<AnimationClip>(loader<AnimationClip>(
        "clips", [](const auto& file, const auto& name, Assets&) { return readClip(file, name); }));
    assets.registerLoader<AnimatorController>(loader<AnimatorController>(
        "animators", [](const auto& file, const auto& name, Assets& assets) {
            return readController(file, name, assets);
        }));
}

} // namespace engine
