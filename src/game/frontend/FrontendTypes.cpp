/*
 * Registers two behaviours under their own class names, then hands over to the menu, garage and
 * selection groups, so one call covers the front end.
 */
#include "game/frontend/FrontendTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/frontend/AAA.hpp"
#include "game/frontend/garage/GarageTypes.hpp"
#include "game/frontend/menu/MenuTypes.hpp"
#include "game/frontend/moveToMenu.hpp"
#include "game/frontend/selection/SelectionTypes.hpp"

namespace game {

void registerFrontendTypes() {
    engine::registerType<AAA, engine::Behaviour>("AAA");
    engine::registerType<moveToMenu, engine::Behaviour>("moveToMenu");
    registerMenuTypes();
    registerGarageTypes();
    registerSelectionTypes();
}

} // namespace game
