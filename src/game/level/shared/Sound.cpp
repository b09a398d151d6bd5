/*
 * Steers two engine-wide settings, the time scale and the listener volume. pause() changes both
 * but leaves the stored sound choice alone, so the restore functions can read it back. They set
 * only the volume; the caller has to reset the time scale.
 */
#include "game/level/shared/Sound.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"

namespace game::sound {

void pause() {
    engine::Engine::current().time().setTimeScale(pausedTimeScale);
    engine::AudioListener::setVolume(0);
}

void restore() {
    std::string sounds = engine::Engine::current().settings().getString(keys::sounds);
    if (sounds == values::soundOn) {
        engine::AudioListener::setVolume(1);
    } else if (sounds == values::soundOff) {
        engine::AudioListener::setVolume(0);
    }
}

void restoreIfOn() {
    if (engine::Engine::current().settings().getString(keys::sounds) == values::soundOn) {
        engine::AudioListener::setVolume(1);
    }
}

} // namespace game::sound
