/*
 * Reads the stored level number once at start and hides the control when it equals an entry of the
 * table. Nothing here shows the control again, so a match holds for as long as the scene runs.
 */
#include "game/level/horse/horseControlChecker.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game {

namespace {

// "currentLevel" of the third and the sixth level.
constexpr int horseLevels[] = {2, 5};

} // namespace

void horseControlChecker::reflect(engine::TypeBuilder<horseControlChecker>& t) {
    t.field("steeringControl", &horseControlChecker::steeringControl);
}

void horseControlChecker::start() {
    int level = engine::Engine::current().settings().getInt(keys::currentLevel);
    for (int horseLevel : horseLevels) {
        if (level == horseLevel) {
            setShown(steeringControl, "horseControlChecker", "steeringControl", false);
        }
    }
}

} // namespace game
