/*
 * Keeps one audio object alive across scene loads and sends clicks and volume changes to its audio
 * source. start() decides which instance survives, playClick() serves callers that hold no
 * reference, and source() guards each use.
 */
#include "game/level/shared/ButtonClick.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game {

void ButtonClick::reflect(engine::TypeBuilder<ButtonClick>& t) {
    t.field("clickSound", &ButtonClick::clickSound)
        .field("deletePrefs", &ButtonClick::deletePrefs)
        .method("ClickSoundPlay", &ButtonClick::ClickSoundPlay)
        .method("musicVoume", &ButtonClick::musicVoume);
}

void ButtonClick::start() {
    auto& engine = engine::Engine::current();
    // The first object to start stays; a later scene that brings its own copy loses that copy
    // here, so a single source goes on playing.
    if (!instance) {
        instance = this;
        engine.dontDestroyOnLoad(gameObject());
    } else {
        engine.destroyImmediate(gameObject());
    }
    deletePrefs = false;
}

void ButtonClick::update() {
    if (deletePrefs) {
        engine::Engine::current().settings().deleteAll();
    }
}

engine::AudioSource* ButtonClick::source() {
    auto* found = getComponent<engine::AudioSource>();
    // The lookup runs on every call, so a source added later is still found after the error has
    // been logged.
    if (!found && !reportedNoSource_) {
        reportedNoSource_ = true;
        reportMissing("ButtonClick", "AudioSource on " + gameObject().name(),
                      "no click or music plays");
    }
    return found;
}

void ButtonClick::ClickSoundPlay() {
    if (engine::AudioSource* s = source()) {
        s->playOneShot(clickSound);
    }
}

void ButtonClick::playClick() {
    if (instance) {
        instance->ClickSoundPlay();
    }
}

void ButtonClick::musicVoume(float vol) {
    if (engine::AudioSource* s = source()) {
        s->setVolume(vol);
    }
}

} // namespace game
