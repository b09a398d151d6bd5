/*
 * Plays clips by name, keeping a ClipState for each clip asked for so far. play() and crossFade()
 * only change these states; advance() then moves times and weights, hands the weighted samples to
 * the mixer and applies them. A state is stopped by resetting it to its bare clip, so it stays in
 * states_ and starts from time 0 when played again.
 */
#include "engine/anim/Animation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <algorithm>

namespace engine {

void Animation::reflect(TypeBuilder<Animation>& t) {
    t.field("clip", &Animation::clip)
        .field("clips", &Animation::clips)
        .field("playAutomatically", &Animation::playAutomatically);
}

void Animation::onEnable() {
    ClipPlayer::onEnable();
    if (playAutomatically && clip) {
        play(clip->name);
    }
}

void Animation::onDisable() {
    ClipPlayer::onDisable();
    stop();
}

const Animation::ClipState* Animation::find(std::string_view name) const {
    for (const ClipState& s : states_) {
        if (s.clip->name == name) {
            return &s;
        }
    }
    return nullptr;
}

Animation::ClipState* Animation::stateFor(std::string_view name) {
    if (const ClipState* s = find(name)) {
        // The cast is sound because this method is not const, so states_ is not either.
        return const_cast<ClipState*>(s);
    }
    // A clip joins when it is first asked for, so clips set by code after a play count too.
    auto named = [&](const std::shared_ptr<AnimationClip>& c) { return c && c->name == name; };
    // The default clip comes first, so it wins over a clip of the same name in the list. Adding a
    // state can move the others in memory: a pointer from an earlier call must not be kept across
    // this one.
    if (named(clip)) {
        return &states_.emplace_back(ClipState{clip});
    }
    if (auto it = std::find_if(clips.begin(), clips.end(), named); it != clips.end()) {
        return &states_.emplace_back(ClipState{*it});
    }
    log::error("The animation on '" + gameObject().path() + "' has no clip '" + std::string(name) +
               "'.");
    return nullptr;
}

bool Animation::play(std::string_view name) {
    ClipState* target = stateFor(name);
    if (!target) {
        return false;
    }
    for (ClipState& s : states_) {
        if (&s != target) {
            s = ClipState{s.clip};
        }
    }
    target->playing = true;
    // fadeRate may still hold an old value, but with the weight at its target it moves nothing.
    target->weight = target->targetWeight = 1;
    return true;
}

bool Animation::play() {
    if (!clip) {
        log::error("The animation on '" + gameObject().path() + "' has no default clip.");
        return false;
    }
    return play(clip->name);
}

void Animation::crossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) {
        play(name);
        return;
    }
    ClipState* target = stateFor(name);
    if (!target) {
        return;
    }
    // A fadeLength of 0.5 gives a rate of 2, so 0.1 s of play moves a weight by 0.2.
    float rate = 1 / fadeLength;
    // A target that is already playing is set to fade out here as well; the lines after the loop
    // turn it round, so they must come last.
    for (ClipState& s : states_) {
        if (s.playing) {
            s.targetWeight = 0;
            s.fadeRate = rate;
        }
    }
    target->playing = true;
    target->targetWeight = 1;
    target->fadeRate = rate;
}

bool Animation::isPlaying(std::string_view name) const {
    const ClipState* s = find(name);
    return s && s->playing;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.playing; });
}

void Animation::stop() {
    for (ClipState& s : states_) {
        s = ClipState{s.clip};
    }
}

float Animation::time(std::string_view name) const {
    const ClipState* s = find(name);
    return s ? s->time : 0;
}

float Animation::weight(std::string_view name) const {
    const ClipState* s = find(name);
    return s ? s->weight : 0;
}

void Animation::advance(float deltaTime) {
    PoseMixer& pose = mixer();
    float total = 0;
    for (ClipState& s : states_) {
        if (s.playing) {
            s.time += deltaTime;
            s.weight = math::moveTowards(s.weight, s.targetWeight, s.fadeRate * deltaTime);
            total += s.weight;
        }
    }
    // Fades interrupted midway can leave the weights above 1 together.
    float scale = total > 1 ? 1 / total : 1;
    for (ClipState& s : states_) {
        if (!s.playing) {
            continue;
        }
        // Noted before sampling and acted on after it, so the last frame is still added to the
        // pose before the state is reset.
        bool ended = !s.clip->loop && s.time >= s.clip->length;
        pose.add(gameObject(), s.clip, s.clip->sampleTime(s.time, s.clip->loop), s.weight * scale);
        // Both weights are tested because a clip just starting to fade in also has weight 0, but a
        // target of 1.
        if (ended || (s.weight <= 0 && s.targetWeight <= 0)) {
            s = ClipState{s.clip};
        }
    }
    pose.apply();
}

} // namespace engine
