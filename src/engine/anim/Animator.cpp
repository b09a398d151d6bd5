/*
 * Runs a controller's state machine as a stack of layers, one for each state still visible, with
 * the current state last. ready() binds the controller and enters its default state, so methods
 * that use layers_ first call it or compare controller with bound_. Parameters are only stored
 * when set; advance() takes a transition if one holds, moves the layers' times and fade weights,
 * then writes the blended pose. State changes go through enter().
 */
#include "engine/anim/Animator.hpp"

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <algorithm>

namespace engine {
namespace {

// Layers left this faint by fades interrupted again and again are dropped.
constexpr float faintWeight = 1e-3f;

} // namespace

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime);
}

void Animator::onEnable() {
    ClipPlayer::onEnable();
    // On a first bind ready() has already entered the default state; entering it here restarts an
    // animator enabled again with the same controller, whose parameter values are kept.
    if (ready()) {
        enter(controller->defaultState, 0);
    }
}

bool Animator::ready() {
    if (controller != bound_) {
        bound_ = controller;
        values_.clear();
        layers_.clear();
        fading_ = false;
        if (controller) {
            for (const AnimatorParameter& p : controller->parameters) {
                // values_ runs parallel to controller->parameters, so an index from
                // findParameter() or a condition fits both.
                values_.push_back(p.defaultValue);
            }
            enter(controller->defaultState, 0);
        }
    }
    return controller != nullptr;
}

void Animator::report(const std::string& what, std::string_view name) const {
    // The text and name together form the key, so a call repeated every frame logs once. Callers
    // end the text with an opening quote that is closed below.
    std::string key = what + std::string(name);
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) {
        return;
    }
    reported_.push_back(key);
    log::error("The animator on '" + gameObject().path() + "' " + what + std::string(name) + "'.");
}

void Animator::setBool(std::string_view parameter, bool value) {
    if (!ready()) {
        report("has no controller to set '", parameter);
        return;
    }
    int index = controller->findParameter(parameter);
    if (index < 0) {
        report("has no parameter '", parameter);
        return;
    }
    values_[index] = value;
}

bool Animator::getBool(std::string_view parameter) const {
    int index = controller ? controller->findParameter(parameter) : -1;
    if (index < 0) {
        report("has no parameter '", parameter);
        return false;
    }
    // A controller assigned but not yet bound has no values here, so its default is given instead
    // of a value of the old one.
    return controller == bound_ ? values_[index] != 0 : controller->parameters[index].defaultValue;
}

int Animator::stateIndex(std::string_view state) {
    std::string problem;
    if (!ready()) {
        problem = "has no controller for the state '" + std::string(state) + "'";
    } else if (int index = controller->findState(state); index >= 0) {
        return index;
    } else {
        problem = "has no state '" + std::string(state) + "' in '" + controller->name + "'";
    }
    log::error("The animator on '" + gameObject().path() + "' " + problem + ".");
    return -1;
}

void Animator::crossFade(std::string_view state, float seconds) {
    int index = stateIndex(state);
    // Fading to the current state does nothing, so it is not restarted; play() does restart it.
    if (index >= 0 && index != layers_.back().state) {
        enter(index, seconds);
    }
}

void Animator::play(std::string_view state) {
    if (int index = stateIndex(state); index >= 0) {
        enter(index, 0);
    }
}

void Animator::enter(int state, float seconds) {
    if (seconds <= 0) {
        layers_.assign(1, Layer{state, 0, 1, 1});
        fading_ = false;
        return;
    }
    // A state entered and left again before any advance still has weight 0 and is dropped here.
    std::erase_if(layers_, [](const Layer& l) { return l.weight < faintWeight; });
    for (Layer& l : layers_) {
        // The weights reached so far become the starting point of the new fade. Interrupted at 0.5
        // and 0.5, the two old layers are at 0.25 each halfway through, beside 0.5 for the new
        // one.
        l.weightAtFade = l.weight;
    }
    layers_.push_back(Layer{state, 0, 0, 0});
    fading_ = true;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
}

const std::string& Animator::currentState() const {
    // A reference is returned, so the empty name has to outlive the call.
    static const std::string none;
    return controller && controller == bound_ ? controller->states[layers_.back().state].name
                                              : none;
}

float Animator::normalizedTime() const {
    if (!controller || controller != bound_) {
        return 0;
    }
    const Layer& current = layers_.back();
    const auto& clip = controller->states[current.state].clip;
    // The time is not wrapped, so a looping state passes 1 and goes on: 3 s into a 2 s clip is
    // 1.5. A state without a clip counts as finished.
    return clip && clip->length > 0 ? current.time / clip->length : 1.0f;
}

void Animator::takeTransition() {
    int current = layers_.back().state;
    for (const AnimatorTransition& t : controller->transitions) {
        // An any-state transition is skipped when it leads to the current state, which it would
        // otherwise restart on each advance while its conditions hold. One written from the state
        // to itself is allowed.
        if (t.from != current && (t.from != AnimatorTransition::anyState || t.to == current)) {
            continue;
        }
        if (t.exitTime && normalizedTime() < *t.exitTime) {
            continue;
        }
        // Without conditions this is true, leaving only the exit time to wait for. The first
        // transition in the list that holds wins, and at most one is taken per advance.
        bool holds = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) {
            return (values_[c.parameter] != 0) == c.value;
        });
        if (holds) {
            enter(t.to, t.duration);
            return;
        }
    }
}

void Animator::advance(float deltaTime) {
    if (!ready()) {
        return;
    }
    takeTransition();
    // A negative speed counts as 0. The fade below uses this step too, so the animator's speed
    // also stretches or freezes fades, while a state's own speed affects only its clip time.
    float step = deltaTime * std::max(speed, 0.0f);
    for (Layer& l : layers_) {
        l.time += step * controller->states[l.state].speed;
    }
    if (fading_) {
        fadeElapsed_ += step;
        // The duration is above 0 here, since enter() starts a fade only for positive seconds.
        float w = std::min(fadeElapsed_ / fadeDuration_, 1.0f);
        for (Layer& l : layers_) {
            l.weight = l.weightAtFade * (1 - w);
        }
        layers_.back().weight = w;
        if (w >= 1) {
            // The new state has full weight, so the older layers, all at 0 now, are removed.
            layers_.erase(layers_.begin(), layers_.end() - 1);
            fading_ = false;
        }
    }
    PoseMixer& pose = mixer();
    for (const Layer& l : layers_) {
        const AnimatorState& state = controller->states[l.state];
        // A state without a clip adds nothing to the pose but still holds its share of the weight
        // during a fade.
        if (state.clip) {
            pose.add(gameObject(), state.clip, state.clip->sampleTime(l.time, state.loop),
                     l.weight);
        }
    }
    pose.apply();
}

} // namespace engine
