#include "game/level/shared/ButtonClick.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/runtime/Engine.hpp"

namespace game {

void ButtonClick::reflect(engine::TypeBuilder<ButtonClick>& t) {
    t.field("clickSound", &ButtonClick::clickSound)
        .field("deletePrefs", &ButtonClick::deletePrefs)
        .method("ClickSoundPlay", &ButtonClick::ClickSoundPlay)
        .method("musicVoume", &ButtonClick::musicVoume);
}

void ButtonClick::start() {
    auto& engine = engine::Engine::current();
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

void ButtonClick::ClickSoundPlay() {
    getComponent<engine::AudioSource>()->playOneShot(clickSound);
}

void ButtonClick::playClick() {
    if (instance) {
        instance->ClickSoundPlay();
    }
}

void ButtonClick::musicVoume(float vol) {
    getComponent<engine::AudioSource>()->setVolume(vol);
}

} // namespace game
