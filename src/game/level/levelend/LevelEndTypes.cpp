/*
 * Pairs the five level-end behaviours with the strings they are registered under, all based on
 * engine::Behaviour. The strings follow the class spellings, so homeButton, secondLoadText and
 * secondText start in lower case.
 */
#include "game/level/levelend/LevelEndTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/levelend/LevelComplete.hpp"
#include "game/level/levelend/LevelsTimer.hpp"
#include "game/level/levelend/homeButton.hpp"
#include "game/level/levelend/secondLoadText.hpp"
#include "game/level/levelend/secondText.hpp"

namespace game {

void registerLevelEndTypes() {
    engine::registerType<LevelsTimer, engine::Behaviour>("LevelsTimer");
    engine::registerType<LevelComplete, engine::Behaviour>("LevelComplete");
    engine::registerType<homeButton, engine::Behaviour>("homeButton");
    engine::registerType<secondLoadText, engine::Behaviour>("secondLoadText");
    engine::registerType<secondText, engine::Behaviour>("secondText");
}

} // namespace game
