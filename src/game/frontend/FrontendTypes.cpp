#include "game/frontend/FrontendTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/frontend/AAA.hpp"
#include "game/frontend/moveToMenu.hpp"

namespace game {

void registerFrontendTypes() {
    engine::registerType<AAA, engine::Behaviour>("AAA");
    engine::registerType<moveToMenu, engine::Behaviour>("moveToMenu");
}

} // namespace game
