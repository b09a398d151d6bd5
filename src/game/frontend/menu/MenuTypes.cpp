/*
 * Registers the menu's three behaviours with the engine, each under its own class name and with
 * engine::Behaviour as its base.
 */
#include "game/frontend/menu/MenuTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/frontend/menu/MainMenu.hpp"
#include "game/frontend/menu/selectLanguage.hpp"
#include "game/frontend/menu/setSound.hpp"

namespace game {

void registerMenuTypes() {
    engine::registerType<MainMenu, engine::Behaviour>("MainMenu");
    engine::registerType<selectLanguage, engine::Behaviour>("selectLanguage");
    engine::registerType<setSound, engine::Behaviour>("setSound");
}

} // namespace game
