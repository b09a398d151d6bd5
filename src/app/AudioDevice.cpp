/*
 * Mirrors the engine's list of voices onto OpenAL sources: each play call drops the sources whose
 * voice has left the list, then updates those it knows and starts the rest. Clips become 16-bit
 * buffers on first use, keyed by the clip's address and checked through a weak pointer. Every
 * pruneEveryFrames calls, buffers whose clip is gone are deleted. A null context_ means there is
 * no device, and play and the destructor then return at once.
 */
#include "app/AudioDevice.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace app {
namespace {

constexpr int pruneEveryFrames = 300;
// OpenAL takes no pitch of 0 or below; a stopped-looking voice plays very slowly instead.
constexpr float leastPitch = 0.01f;

std::int16_t toPcm16(float sample) {
    // NaN and infinity become silence: std::clamp lets NaN through, and lround has no defined
    // result for it. Scaling by 32767 maps -1 to -32767 and 0.5 to 16384 (16383.5 rounded away
    // from zero), so the cast never overflows.
    float s = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    return static_cast<std::int16_t>(std::lround(s * 32767.0f));
}

void setVoiceState(ALuint source, const engine::AudioVoice& voice) {
    // A gain that is not finite mutes the voice, while such a pitch falls back to normal speed.
    // OpenAL rejects a negative gain, so that is raised to 0.
    float gain = std::isfinite(voice.gain) ? std::max(voice.gain, 0.0f) : 0.0f;
    float pitch = std::isfinite(voice.pitch) ? std::max(voice.pitch, leastPitch) : 1.0f;
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

} // namespace

AudioDevice::AudioDevice() {
    device_ = alcOpenDevice(nullptr);
    if (device_) {
        context_ = alcCreateContext(device_, nullptr);
    }
    // Reached without a device too, as context_ is then still null. Whatever was opened is undone,
    // so context_ alone tells the other methods whether there is sound.
    if (!context_ || !alcMakeContextCurrent(context_)) {
        if (context_) {
            alcDestroyContext(context_);
            context_ = nullptr;
        }
        if (device_) {
            alcCloseDevice(device_);
            device_ = nullptr;
        }
        engine::log::info("No sound device: the game plays without sound.");
    }
}

AudioDevice::~AudioDevice() {
    if (!context_) {
        return;
    }
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context has to stay current until both are gone.
    for (auto& [voice, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer.id);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint AudioDevice::sourceOf(std::uint64_t voice) const {
    auto it = sources_.find(voice);
    return it == sources_.end() ? 0 : it->second;
}

ALuint AudioDevice::bufferFor(const std::shared_ptr<const engine::AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        // A new clip can be allocated at the address of a dead one, so finding the address does
        // not prove a match. lock() gives null for a dead clip, and the old entry then makes way
        // for a new upload.
        if (it->second.clip.lock() == clip) {
            return it->second.id;
        }
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    const engine::AudioClip& c = *clip;
    std::size_t frames = c.frames();
    if (frames == 0 || c.sampleRate <= 0) {
        return 0;
    }
    // Mono and stereo go as they are; more channels are mixed down to mono.
    bool stereo = c.channels == 2;
    std::size_t channels = static_cast<std::size_t>(c.channels);
    std::vector<std::int16_t> pcm;
    if (c.channels == 1 || stereo) {
        pcm.resize(frames * channels);
        std::transform(c.samples.begin(), c.samples.begin() + static_cast<long>(pcm.size()),
                       pcm.begin(), toPcm16);
    } else {
        pcm.resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            float sum = 0;
            for (std::size_t ch = 0; ch < channels; ++ch) {
                sum += c.samples[f * channels + ch];
            }
            // Averaging keeps the mix within the range of its channels: 0.9, 0.9, 0 and 0 give
            // 0.45, where the plain sum of 1.8 would be clipped.
            pcm[f] = toPcm16(sum / static_cast<float>(channels));
        }
    }
    ALuint id = 0;
    // OpenAL holds an error until it is read, so an older one is cleared here to keep it from
    // being blamed on this upload.
    alGetError();
    alGenBuffers(1, &id);
    alBufferData(id, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), c.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        engine::log::warning("The sound \"" + c.name + "\" could not be loaded for playing.");
        return 0;
    }
    buffers_[clip.get()] = {clip, id};
    return id;
}

void AudioDevice::play(const std::vector<engine::AudioVoice>& voices) {
    if (!context_) {
        return;
    }
    // Ended voices first, so their buffers are free before new voices start.
    std::unordered_set<std::uint64_t> listed;
    for (const engine::AudioVoice& voice : voices) {
        listed.insert(voice.id);
    }
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (listed.count(it->first) == 0) {
            alSourceStop(it->second);
            alDeleteSources(1, &it->second);
            it = sources_.erase(it);
        } else {
            ++it;
        }
    }
    for (const engine::AudioVoice& voice : voices) {
        if (auto it = sources_.find(voice.id); it != sources_.end()) {
            setVoiceState(it->second, voice);
        } else if (voice.clip) {
            // start records a source only when it got one, so a voice left without a buffer or a
            // source is tried again on the next call while it stays listed.
            start(voice);
        }
    }
    if (++framesSincePrune_ >= pruneEveryFrames) {
        framesSincePrune_ = 0;
        dropUnusedBuffers();
    }
}

void AudioDevice::start(const engine::AudioVoice& voice) {
    ALuint buffer = bufferFor(voice.clip);
    if (buffer == 0) {
        return;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return; // every source is taken: this voice stays silent
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    setVoiceState(source, voice);
    double length = voice.clip->length();
    // A looping voice is wrapped into its clip: position 7.5 in a clip of 3 seconds starts at 1.5.
    // A voice that does not loop and stands at or past the end gets a source that is never played;
    // its entry in sources_ keeps play from starting it anew each frame.
    double at = voice.loop && length > 0 ? std::fmod(voice.position, length) : voice.position;
    if (at > 0 && at < length) {
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(at));
    }
    if (at < length) {
        alSourcePlay(source);
    }
    sources_.emplace(voice.id, source);
}

// Clips that are gone; a buffer still on a source stays until the next round.
void AudioDevice::dropUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alGetError();
            alDeleteBuffers(1, &it->second.id);
            if (alGetError() == AL_NO_ERROR) {
                it = buffers_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

} // namespace app
