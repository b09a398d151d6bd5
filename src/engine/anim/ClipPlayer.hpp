#pragma once

#include "engine/anim/PoseMixer.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// Base of the components that play clips on their object's tree (Animator, Animation). While
// active and enabled a player is advanced once a frame by the AnimationSystem; a disabled one
// neither advances nor writes.
class ClipPlayer : public Component {
public:
    // One frame of play: `deltaTime` is scaled or unscaled game time as the player asks.
    virtual void advance(float deltaTime) = 0;
    virtual bool usesUnscaledTime() const { return false; }

protected:
    // Derived classes call these first from their own hooks.
    void onEnable() override;
    void onDisable() override;

    // The mixer of this player; its targets are looked up again after each enable.
    PoseMixer& mixer();

private:
    PoseMixer mixer_;
    bool rebind_ = true;
};

} // namespace engine
