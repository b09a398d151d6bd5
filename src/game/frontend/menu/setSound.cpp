/*
 * Muting changes the listener's volume only, so the player's stored sound choice survives it.
 */
#include "game/frontend/menu/setSound.hpp"

#include "engine/audio/AudioListener.hpp"
#include "game/level/shared/Sound.hpp"

namespace game {

void setSound::onEnable() {
    engine::AudioListener::setVolume(0);
}

void setSound::onDisable() {
    sound::restoreIfOn();
}

} // namespace game
