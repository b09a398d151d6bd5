/*
 * Adds an enabled player to the world's AnimationSystem and takes it out on disable; each enable
 * also marks the mixer, which is then emptied at its next use.
 */
#include "engine/anim/ClipPlayer.hpp"

#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/World.hpp"

namespace engine {

void ClipPlayer::onEnable() {
    rebind_ = true;
    World::current().ensureSystem<AnimationSystem>().add(*this);
}

void ClipPlayer::onDisable() {
    // Unlike onEnable, this does not create a system that is not there.
    if (auto* system = World::current().system<AnimationSystem>()) {
        system->remove(*this);
    }
}

PoseMixer& ClipPlayer::mixer() {
    if (rebind_) {
        rebind_ = false;
        mixer_.reset();
    }
    return mixer_;
}

} // namespace engine
