/*
 * Keeps what a source is playing as positions in seconds: at most one main playback and a list of
 * one-shots. Starting either reports to the AudioSystem, which hands back a voice number and from
 * then on calls advance every frame. advance moves the positions on and drops what has ended, and
 * isPlaying tells the system when it can let the source go.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float maxPitch = 3.0f;
} // namespace

// Clamped on reading as well as in the setter, because reflect exposes volume_ itself and a value
// set that way does not pass through setVolume. pitch() does the same.
float AudioSource::volume() const {
    return math::clamp01(volume_);
}

void AudioSource::setVolume(float volume) {
    if (!std::isnan(volume)) {
        volume_ = math::clamp01(volume);
    }
}

float AudioSource::pitch() const {
    return std::clamp(pitch_, 0.0f, maxPitch);
}

void AudioSource::setPitch(float pitch) {
    if (!std::isnan(pitch)) {
        pitch_ = std::clamp(pitch, 0.0f, maxPitch);
    }
}

bool AudioSource::canPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        log::warning(std::string(what) + " on the disabled audio source of " + gameObject().name() +
                     " plays nothing.");
        return false;
    }
    return true;
}

void AudioSource::play() {
    // The clip is tested first, so a source without one stays silent in the log even when it is
    // disabled.
    if (!clip || !canPlay("Play")) {
        return;
    }
    std::uint64_t voice = AudioSystem::current().started(*this, *clip, false, 1);
    // Replaces any main playback, so a restart begins at 0 under a new voice number. The playback
    // shares ownership of its clip, which lets `clip` change while it sounds.
    main_ = Playback{clip, voice, 1, 0};
}

void AudioSource::stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        log::warning("PlayOneShot on the audio source of " + gameObject().name() +
                     " was given no clip.");
        return;
    }
    if (!canPlay("PlayOneShot")) {
        return;
    }
    // A NaN scale counts as full volume.
    float scale = std::isnan(volumeScale) ? 1.0f : math::clamp01(volumeScale);
    // Must come before the push below, which moves oneShot away and leaves it null.
    std::uint64_t voice = AudioSystem::current().started(*this, *oneShot, true, scale);
    oneShots_.push_back({std::move(oneShot), voice, scale, 0});
}

bool AudioSource::isPlaying() const {
    return main_.has_value() || !oneShots_.empty();
}

void AudioSource::advance(double seconds) {
    // Pitch is read on each call, so a change affects sounds already playing: 0.1 s at pitch 2
    // moves them on by 0.2 s, and at pitch 0 they stay put and still count as playing.
    double step = seconds * pitch();
    if (main_) {
        double length = main_->clip->length();
        main_->position += step;
        if (main_->position >= length) {
            // Keeping the remainder makes the loop seamless: 0.7 s into a 0.5 s clip continues at
            // 0.2. The length test lets an empty clip end, as fmod by 0 would give NaN.
            if (loop && length > 0) {
                main_->position = std::fmod(main_->position, length);
            } else {
                main_.reset();
            }
        }
    }
    for (Playback& p : oneShots_) {
        p.position += step;
    }
    // One-shots ignore `loop`. An empty clip goes at the first advance, since 0 >= 0.
    std::erase_if(oneShots_, [](const Playback& p) { return p.position >= p.clip->length(); });
}

void AudioSource::onEnable() {
    if (playOnAwake) {
        play();
    }
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("mute", &AudioSource::mute)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop);
}

void registerAudioTypes() {
    registerType<AudioSource, Component>("AudioSource");
}

} // namespace engine
