#pragma once

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/ClipPlayer.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// Plays an AnimatorController's states on its object's tree. Each frame, after lateUpdate, the
// first transition whose conditions hold is taken (an exit time is compared with the time the
// state reached by the previous frame), the states advance, and the pose is written:
// during a cross-fade the weighted average of the states' clips, the new state's weight rising
// linearly from 0 to 1 over the fade while the states it leaves keep playing.
//
// Enabling the animator (its object shown, or the component enabled) starts the default state
// afresh; bool parameters keep their values.
class Animator : public ClipPlayer {
public:
    std::shared_ptr<AnimatorController> controller;
    // Multiplies the speed of every state and the pace of fades; below 0 counts as 0.
    float speed = 1;
    // Scaled game time by default, so a pause holds the animation together with the timers and
    // countdowns it runs beside (a fill bar next to a timer). Interface panels that must animate
    // while play is held (pause and end-of-level panels, dialogs over a paused game) set this to
    // run on unscaled time.
    bool unscaledTime = false;

    // An unknown parameter is reported once and otherwise ignored (it reads false).
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;
    // Fades to the state from its start over `seconds`. A fade to the state already current (or
    // already being faded to) changes nothing; an unknown state is an error in the log.
    void crossFade(std::string_view state, float seconds);
    // Jumps to the state's start with no fade.
    void play(std::string_view state);

    // The state playing, or the one being faded to from the moment the fade began; empty
    // without a controller.
    const std::string& currentState() const;
    bool isInTransition() const { return fading_; }
    // Seconds into the current state over its clip's length (past 1 once a clip has run
    // through); 1 for a state without a clip or with an empty one.
    float normalizedTime() const;

    void advance(float deltaTime) override;
    bool usesUnscaledTime() const override { return unscaledTime; }

    static void reflect(TypeBuilder<Animator>& t);

protected:
    void onEnable() override;

private:
    struct Layer {
        int state;
        float time = 0;
        float weight = 0;
        float weightAtFade = 0; // the weight it had when the current fade began
    };

    // Takes up a newly set controller (parameters at their defaults, the default state); false
    // without one.
    bool ready();
    // The state's index, or -1 (an error in the log) without such a state or a controller.
    int stateIndex(std::string_view state);
    void enter(int state, float seconds);
    void takeTransition();
    void report(const std::string& what, std::string_view name) const;

    std::shared_ptr<AnimatorController> bound_;
    std::vector<char> values_;
    std::vector<Layer> layers_; // the last is the current state
    bool fading_ = false;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    mutable std::vector<std::string> reported_;
};

} // namespace engine
