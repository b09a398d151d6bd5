/*
 * Prepares the stored settings and the listener's volume when its object starts.
 */
#include "game/frontend/moveToMenu.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "packages/platform/Platform.hpp"

namespace game {

void moveToMenu::reflect(engine::TypeBuilder<moveToMenu>& t) {
    t.method("loadMenu", &moveToMenu::loadMenu);
}

void moveToMenu::start() {
    packages::platform::setScreenNeverSleeps(true);

    auto& settings = engine::Engine::current().settings();
    // Only the two known values are kept; an absent or unknown one falls to the last branch, which
    // stores sound on.
    if (settings.getString(keys::sounds) == values::soundOn) {
        engine::AudioListener::setVolume(1);
    } else if (settings.getString(keys::sounds) == values::soundOff) {
        engine::AudioListener::setVolume(0);
    } else {
        settings.setString(keys::sounds, values::soundOn);
        engine::AudioListener::setVolume(1);
    }

    // The test is for the key, not the amount, so a stored balance of 0 is not topped up.
    if (!settings.hasKey(keys::cash)) {
        settings.setInt(keys::cash, settings.getInt(keys::cash) + 5000);
    }
}

// Plays the click only; it loads nothing.
void moveToMenu::loadMenu() {
    ButtonClick::instance->ClickSoundPlay();
}

} // namespace game
