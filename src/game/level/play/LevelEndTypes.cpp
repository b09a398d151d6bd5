/*
 * Adds the five level-end behaviours to the type registry, each under its class name and with
 * engine::Behaviour as its base. It registers types only; the objects that carry these behaviours
 * are not touched here.
 */
#include "game/level/play/LevelEndTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/play/LevelComplete.hpp"
#include "game/level/play/LevelsTimer.hpp"
#include "game/level/play/homeButton.hpp"
#include "game/level/play/secondLoadText.hpp"
#include "game/level/play/secondText.hpp"

namespace game {

void registerLevelEndTypes() {
    engine::registerType<LevelsTimer, engine::Behaviour>("LevelsTimer");
    engine::registerType<LevelComplete, engine::Behaviour>("LevelComplete");
    engine::registerType<homeButton, engine::Behaviour>("homeButton");
    engine::registerType<secondLoadText, engine::Behaviour>("secondLoadText");
    engine::registerType<secondText, engine::Behaviour>("secondText");
}

} // namespace game
