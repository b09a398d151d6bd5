#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/core/Ref.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;
class GameObject;

// One sound playing now, as the window plays it.
struct AudioVoice {
    std::uint64_t id = 0; // the same for the voice's whole life, never reused
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    double position = 0; // seconds into the clip
    // Source volume x one-shot scale x listener volume; 0 while the source is muted.
    float gain = 0;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
};

// A sound that started, and how loud it was at that moment.
struct AudioStart {
    std::uint64_t voice = 0;
    std::string clip;
    Ref<GameObject> object; // the source's object; empty once it is destroyed
    bool oneShot = false;
    float sourceVolume = 1;
    float volumeScale = 1;
    float listenerVolume = 1;
    bool muted = false;
    long frame = 0;

    float gain() const;
};

// The engine's audio. Once a frame, before anything else runs, it moves every playing source on
// by the frame's real (unscaled) time, so a voice begun in one frame has advanced by the next
// frame's length when that frame starts. It keeps what sounds now and a record of every start.
class AudioSystem final : public EngineSystem {
public:
    // The running engine's audio system, made on first use.
    static AudioSystem& current();

    // Every voice sounding now: sources in the order they began to play, each one's main clip
    // before its one-shots.
    std::vector<AudioVoice> voices() const;

    // Starts in the order they happened; past maxStarts the oldest are dropped.
    static constexpr std::size_t maxStarts = 4096;
    const std::deque<AudioStart>& starts() const { return starts_; }
    void clearStarts() { starts_.clear(); }

    void onInput() override;

private:
    friend class AudioSource;

    // Records a start and gives the new voice its id.
    std::uint64_t started(AudioSource& source, const AudioClip& clip, bool oneShot,
                          float volumeScale);

    std::vector<Ref<AudioSource>> playing_;
    std::deque<AudioStart> starts_;
    std::uint64_t nextVoice_ = 1;
};

} // namespace engine
