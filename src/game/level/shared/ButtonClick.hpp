#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <memory>

namespace engine {
class AudioSource;
} // namespace engine

namespace game {

// The persistent audio object: the click nearly every button asks for, and the music, both on
// the object's one audio source (so its volume scales both).
class ButtonClick : public engine::Behaviour {
public:
    // The one live instance; empty until the first one has started.
    static inline engine::StaticRef<ButtonClick> instance;

    std::shared_ptr<const engine::AudioClip> clickSound;
    // Developer switch: while set, the stored settings are wiped every frame.
    bool deletePrefs = false;

    // Both play nothing on an object without an audio source; that is logged once.
    void ClickSoundPlay();
    // The click through the live instance; silent where the audio object is not up yet.
    static void playClick();
    void musicVoume(float vol);

    static void reflect(engine::TypeBuilder<ButtonClick>& t);

protected:
    void start() override;
    void update() override;

private:
    engine::AudioSource* source();

    bool reportedNoSource_ = false;
};

} // namespace game
