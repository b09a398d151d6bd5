#include "game/GameTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/frontend/AAA.hpp"
#include "game/frontend/moveToMenu.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "game/services/ServiceTypes.hpp"

namespace game {

void registerGameTypes() {
    tags::defineTags();
    engine::registerType<ButtonClick, engine::Behaviour>("ButtonClick");
    engine::registerType<fadeInOut, engine::Behaviour>("fadeInOut");
    engine::registerType<AAA, engine::Behaviour>("AAA");
    engine::registerType<moveToMenu, engine::Behaviour>("moveToMenu");
    registerServiceTypes();
}

} // namespace game
