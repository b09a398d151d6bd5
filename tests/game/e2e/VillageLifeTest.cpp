#include "LevelFixture.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/ambient/PatrolBehavior.hpp"
#include "game/level/ambient/villObjChecker.hpp"

#include <tuple>

namespace {

class VillageLife : public e2e::LevelTest {};

// The levels whose road runs through the village have its villagers walking and its market
// objects appearing as the player comes near.
TEST_F(VillageLife, TheLevelsThroughTheVillageHaveItsWalkersAndMarket) {
    for (auto [buildIndex, level] : {std::tuple{5, 0}, std::tuple{10, 5}, std::tuple{14, 8}}) {
        open(buildIndex, level);
        EXPECT_FALSE(engine.findObjectsOfType<game::PatrolBehavior>().empty()) << buildIndex;
        EXPECT_EQ(engine.findObjectsOfType<game::villObjChecker>().size(), 1u) << buildIndex;
    }
}

} // namespace
