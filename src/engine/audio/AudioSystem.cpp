/*
 * Follows the sources that are sounding and logs each start. started enters a source in playing_
 * and numbers its voice; onInput moves the sources on by unscaled time and drops the finished
 * ones. voices describes what sounds at the moment of the call.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace engine {
namespace {
float gainOf(float sourceVolume, float volumeScale, float listenerVolume, bool muted) {
    return muted ? 0.0f : sourceVolume * volumeScale * listenerVolume;
}
} // namespace

float AudioStart::gain() const {
    return gainOf(sourceVolume, volumeScale, listenerVolume, muted);
}

AudioSystem& AudioSystem::current() {
    return World::current().ensureSystem<AudioSystem>();
}

// Gains are worked out afresh on each call, so a change of volume, mute or listener volume reaches
// voices already playing. A listed source that was stopped since the last onInput adds nothing.
std::vector<AudioVoice> AudioSystem::voices() const {
    std::vector<AudioVoice> out;
    float listener = AudioListener::volume();
    for (const Ref<AudioSource>& ref : playing_) {
        const AudioSource* source = ref.get();
        if (!source) {
            continue;
        }
        auto add = [&](const AudioSource::Playback& p, bool oneShot) {
            out.push_back({p.voice, source, p.clip, p.position,
                           gainOf(source->volume(), p.volumeScale, listener, source->mute),
                           source->pitch(), !oneShot && source->loop, oneShot});
        };
        if (source->main_) {
            add(*source->main_, false);
        }
        for (const auto& p : source->oneShots_) {
            add(p, true);
        }
    }
    return out;
}

void AudioSystem::onInput() {
    double dt = World::current().time().unscaledDeltaTime();
    for (const Ref<AudioSource>& ref : playing_) {
        if (AudioSource* source = ref.get()) {
            source->advance(dt);
        }
    }
    // Runs after the advance, so a source whose last sound ended in this frame leaves at once.
    // Stopped sources and those that no longer exist go here too; `!ref` is tested first because
    // the other test dereferences it.
    std::erase_if(playing_, [](const Ref<AudioSource>& ref) { return !ref || !ref->isPlaying(); });
}

std::uint64_t AudioSystem::started(AudioSource& source, const AudioClip& clip, bool oneShot,
                                   float volumeScale) {
    // A source is listed once however many sounds it starts; a second entry would advance it twice
    // a frame and double its speed.
    if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) {
        playing_.emplace_back(source);
    }
    // Volumes and mute are copied as they are now, so the gain of a recorded start does not follow
    // later changes, unlike that of a voice.
    starts_.push_back({nextVoice_, clip.name, Ref<GameObject>(source.gameObject()), oneShot,
                       source.volume(), volumeScale, AudioListener::volume(), source.mute,
                       World::current().time().frameCount()});
    // One entry is added per call, so removing the oldest one is enough to stay within maxStarts.
    if (starts_.size() > maxStarts) {
        starts_.pop_front();
    }
    // Returns the number just recorded and only then moves on, so the log entry and the caller's
    // playback share it.
    return nextVoice_++;
}

} // namespace engine
