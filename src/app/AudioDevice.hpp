#pragma once

#include "engine/audio/AudioSystem.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace app {

// Plays the engine's voices with OpenAL Soft: one buffer per clip (16-bit, uploaded on first
// use), one source per voice id, started where the voice stands in its clip and kept in step
// with its gain, pitch and loop; a source stops as soon as its voice is no longer listed.
// Without a sound device (as in CI) it says so once in the log and plays nothing.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool available() const { return context_ != nullptr; }
    // Once a frame, after the engine's frame.
    void play(const std::vector<engine::AudioVoice>& voices);

    std::size_t sourceCount() const { return sources_.size(); }
    std::size_t bufferCount() const { return buffers_.size(); }
    // The OpenAL source playing a voice, or 0.
    ALuint sourceOf(std::uint64_t voice) const;

private:
    struct Buffer {
        std::weak_ptr<const engine::AudioClip> clip;
        ALuint id = 0;
    };

    void start(const engine::AudioVoice& voice);
    ALuint bufferFor(const std::shared_ptr<const engine::AudioClip>& clip);
    void dropUnusedBuffers();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::unordered_map<const engine::AudioClip*, Buffer> buffers_;
    std::unordered_map<std::uint64_t, ALuint> sources_;
    int framesSincePrune_ = 0;
};

} // namespace app
