#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// A sound emitter on an object: its main clip, and one-shots played on top of it.
//
// Playback runs in real (unscaled) time, so sounds go on while the game is paused; a pause
// silences them through the listener volume. The main clip plays from its start on play(), loops
// while `loop` is set (read live) and otherwise stops at its end. A one-shot plays its clip once
// at the source's pitch and leaves the main clip alone. Volume and mute apply live to every
// voice of the source. Disabling, hiding or destroying the source stops everything it plays; a
// source on a persistent object plays on across scene loads.
class AudioSource : public Component {
public:
    // What play() plays. A change takes effect at the next play(): a playing voice keeps the
    // clip it started with.
    std::shared_ptr<const AudioClip> clip;
    bool mute = false;
    bool loop = false;
    // Plays the clip whenever the source is enabled (its object woken or shown).
    bool playOnAwake = true;

    // 0 to 1; values set outside are held to the range, NaN is ignored.
    float volume() const;
    void setVolume(float volume);
    // The playback rate, 0 to 3: 2 plays an octave higher and twice as fast, 0 holds playback.
    float pitch() const;
    void setPitch(float pitch);

    // Starts the clip from its beginning (again, if it was playing). Without a clip nothing
    // plays; a disabled source logs a warning and plays nothing.
    void play();
    // Stops the main clip and every one-shot.
    void stop();
    // Plays `clip` once on top of whatever the source plays, at volume x volumeScale (0 to 1).
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // True while the main clip or a one-shot is sounding (muted or not).
    bool isPlaying() const;

    static void reflect(TypeBuilder<AudioSource>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;

    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t voice = 0;
        float volumeScale = 1;
        double position = 0; // seconds into the clip
    };

    bool canPlay(const char* what) const;
    // Moves every voice on by `seconds` of real time; the audio system calls it once a frame.
    void advance(double seconds);

    float volume_ = 1;
    float pitch_ = 1;
    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
};

// Registers AudioSource for scene files (fields clip, volume, pitch, mute, loop, playOnAwake;
// methods Play and Stop). Register the engine's own types first.
void registerAudioTypes();

} // namespace engine
