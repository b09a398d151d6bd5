#include "engine/anim/AnimatorController.hpp"

#include "engine/anim/AnimYaml.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/FieldValue.hpp"
#include "engine/scene/Assets.hpp"

namespace engine {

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

using animyaml::Value;

AnimatorState readState(const Value& value, Assets& assets) {
    animyaml::Map map(value, {"name", "clip", "speed", "loop"}, "a state map with 'name'");
    AnimatorState state;
    state.name = animyaml::text(map.required("name"), "a state name");
    if (const Value* clip = map.find("clip"); clip && !clip->node.IsNull()) {
        std::string clipName = animyaml::text(*clip, "a clip name");
        state.clip = assets.get<AnimationClip>(clipName);
        if (!state.clip) {
            clip->fail("an existing clip, not '" + clipName + "'");
        }
        state.loop = state.clip->loop;
    }
    if (const Value* speed = map.find("speed")) {
        state.speed = animyaml::nonNegative(*speed);
    }
    if (const Value* loop = map.find("loop")) {
        state.loop = animyaml::flag(*loop);
    }
    return state;
}

int stateIndex(const AnimatorController& controller, const Value& value) {
    std::string name = animyaml::text(value, "a state name");
    int index = controller.findState(name);
    if (index < 0) {
        value.fail("one of the states, not '" + name + "'");
    }
    return index;
}

AnimatorTransition readTransition(const Value& value, const AnimatorController& controller) {
    animyaml::Map map(value, {"from", "anyState", "to", "conditions", "duration", "exitTime"},
                      "a transition map with 'to'");
    AnimatorTransition transition;
    const Value* from = map.find("from");
    const Value* any = map.find("anyState");
    if ((from != nullptr) == (any != nullptr && animyaml::flag(*any))) {
        map.self().fail("either 'from' or 'anyState: true'");
    }
    if (from) {
        transition.from = stateIndex(controller, *from);
    }
    const Value& to = map.required("to");
    transition.to = stateIndex(controller, to);
    if (transition.to == transition.from) {
        to.fail("another state than the one the transition leaves");
    }
    for (const auto& [parameter, wanted] :
         animyaml::entries(map.find("conditions"), "a map of parameters to true or false")) {
        int index = controller.findParameter(parameter);
        if (index < 0) {
            wanted.fail("a declared parameter, not '" + parameter + "'");
        }
        transition.conditions.push_back({index, animyaml::flag(wanted)});
    }
    if (const Value* duration = map.find("duration")) {
        transition.duration = animyaml::nonNegative(*duration);
    }
    if (const Value* exitTime = map.find("exitTime")) {
        transition.exitTime = animyaml::nonNegative(*exitTime);
    }
    return transition;
}

} // namespace

std::shared_ptr<AnimatorController> parseController(std::string_view text, const std::string& file,
                                                    const std::string& name, Assets& assets) {
    Value top = animyaml::parse(text, file);
    animyaml::Map map(top, {"parameters", "defaultState", "states", "transitions"},
                      "a controller map with 'states'");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    for (const auto& [parameter, value] :
         animyaml::entries(map.find("parameters"), "a map of parameters to their defaults")) {
        controller->parameters.push_back({parameter, animyaml::flag(value)});
    }
    const Value& states = map.required("states");
    for (const Value& s : animyaml::items(states, "a list of states")) {
        AnimatorState state = readState(s, assets);
        if (controller->findState(state.name) >= 0) {
            s.fail("a state name used once, not '" + state.name + "' again");
        }
        controller->states.push_back(std::move(state));
    }
    if (controller->states.empty()) {
        states.fail("at least one state");
    }
    if (const Value* defaultState = map.find("defaultState")) {
        controller->defaultState = stateIndex(*controller, *defaultState);
    }
    if (const Value* transitions = map.find("transitions")) {
        for (const Value& t : animyaml::items(*transitions, "a list of transitions")) {
            controller->transitions.push_back(readTransition(t, *controller));
        }
    }
    return controller;
}

std::shared_ptr<AnimatorController> readController(const std::filesystem::path& file,
                                                   const std::string& name, Assets& assets) {
    return parseController(animyaml::readFile(file), file.string(), name, assets);
}

} // namespace engine
