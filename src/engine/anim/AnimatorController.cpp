/*
 * Builds an AnimatorController from YAML text, turning the state and parameter names in
 * transitions into indices. parseController reads in order of dependency: parameters, then states,
 * then the default state and the transitions, because the later parts are looked up in the lists
 * the earlier ones filled. A fault ends the parse with an error, so a caller receives a whole
 * controller or none.
 */
#include "engine/anim/AnimatorController.hpp"

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/FieldValue.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/YamlValues.hpp"

namespace engine {

// The index is a position in `states`, so stored indices hold only while that list keeps its
// order. Names must match exactly.
int AnimatorController::findState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::findParameter(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameter) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

using fielddetail::fail;

AnimatorState readState(const FieldValue& value, Assets& assets) {
    yaml::checkMap(value, "a state map with 'name'", {"name", "clip", "speed", "loop"});
    AnimatorState state;
    state.name = yaml::text(yaml::required(value, "name"), "a state name");
    // A 'clip' key with a null value counts as left out: the state then has no clip and its loop
    // flag starts as false.
    if (const FieldValue* clip = value.find("clip"); clip && !clip->isNull()) {
        const std::string& clipName = yaml::text(*clip, "a clip name");
        state.clip = assets.get<AnimationClip>(clipName);
        if (!state.clip) {
            fail(*clip, "an existing clip, not '" + clipName + "'");
        }
        // The clip's own flag goes in first so that an explicit 'loop' further down overrides it:
        // a looping clip under `loop: false` gives a state that plays through once.
        state.loop = state.clip->loop;
    }
    if (const FieldValue* speed = value.find("speed")) {
        state.speed = yaml::nonNegative(*speed);
    }
    if (const FieldValue* loop = value.find("loop")) {
        state.loop = yaml::plain<bool>(*loop);
    }
    return state;
}

// Searches the states read so far, so it gives right answers only once the whole list of states is
// in the controller.
int stateIndex(const AnimatorController& controller, const FieldValue& value) {
    const std::string& name = yaml::text(value, "a state name");
    int index = controller.findState(name);
    if (index < 0) {
        fail(value, "one of the states, not '" + name + "'");
    }
    return index;
}

AnimatorTransition readTransition(const FieldValue& value, const AnimatorController& controller) {
    yaml::checkMap(value, "a transition map with 'to'",
                   {"from", "anyState", "to", "conditions", "duration", "exitTime"});
    AnimatorTransition transition;
    const FieldValue* from = value.find("from");
    const FieldValue* any = value.find("anyState");
    // Equal sides mean that neither or both were given. 'from' alone compares true with false and
    // passes, as does 'anyState: true' alone; 'anyState: false' alone compares false with false
    // and fails, while beside a 'from' it is harmless.
    if ((from != nullptr) == (any != nullptr && yaml::plain<bool>(*any))) {
        fail(value, "either 'from' or 'anyState: true'");
    }
    if (from) {
        transition.from = stateIndex(controller, *from);
    }
    const FieldValue& to = yaml::required(value, "to");
    transition.to = stateIndex(controller, to);
    // With 'anyState' the transition keeps from = -1, which no looked-up index equals, so this
    // turns away only a named state leading to itself; an any-state transition may lead to any
    // state.
    if (transition.to == transition.from) {
        fail(to, "another state than the one the transition leaves");
    }
    for (const auto& [parameter, wanted] :
         yaml::entries(value.find("conditions"), "a map of parameters to true or false")) {
        int index = controller.findParameter(parameter);
        if (index < 0) {
            fail(wanted, "a declared parameter, not '" + parameter + "'");
        }
        // The condition refers to its parameter by position: with walkAnim declared first and
        // idleAnim second, `idleAnim: false` is stored as {1, false}.
        transition.conditions.push_back({index, yaml::plain<bool>(wanted)});
    }
    if (const FieldValue* duration = value.find("duration")) {
        transition.duration = yaml::nonNegative(*duration);
    }
    // Left out, the exit time stays without a value, which differs from 0: only a value makes the
    // transition look at the state's time.
    if (const FieldValue* exitTime = value.find("exitTime")) {
        transition.exitTime = yaml::nonNegative(*exitTime);
    }
    return transition;
}

} // namespace

std::shared_ptr<AnimatorController> parseController(std::string_view text, const std::string& file,
                                                    const std::string& name, Assets& assets) {
    FieldValue top = yaml::parse(text, file);
    yaml::checkMap(top, "a controller map with 'states'",
                   {"parameters", "defaultState", "states", "transitions"});
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    for (const auto& [parameter, value] :
         yaml::entries(top.find("parameters"), "a map of parameters to their defaults")) {
        controller->parameters.push_back({parameter, yaml::plain<bool>(value)});
    }
    const FieldValue& states = yaml::required(top, "states");
    for (const FieldValue& s : yaml::items(&states, "a list of states")) {
        AnimatorState state = readState(s, assets);
        // Checked before the state is added, or it would find itself. A repeated name could not be
        // reached, since findState stops at the first match.
        if (controller->findState(state.name) >= 0) {
            fail(s, "a state name used once, not '" + state.name + "' again");
        }
        controller->states.push_back(std::move(state));
    }
    // defaultState is 0 unless the file names another, so a first state must exist for that index
    // to be valid.
    if (controller->states.empty()) {
        fail(states, "at least one state");
    }
    if (const FieldValue* defaultState = top.find("defaultState")) {
        controller->defaultState = stateIndex(*controller, *defaultState);
    }
    for (const FieldValue& t : yaml::items(top.find("transitions"), "a list of transitions")) {
        controller->transitions.push_back(readTransition(t, *controller));
    }
    return controller;
}

} // namespace engine
