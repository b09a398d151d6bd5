#include "game/level/shared/Scenes.hpp"

#include "game/level/shared/Keys.hpp"

#include <gtest/gtest.h>

TEST(Scenes, LevelsOpenAtTheirBuildIndices) {
    struct Case {
        int currentLevel;
        std::optional<int> index;
    };
    for (Case c : {Case{0, 5}, Case{2, 7}, Case{6, 11}, Case{7, 12}, Case{8, 14},
                   Case{-1, std::nullopt}, Case{9, std::nullopt}}) {
        EXPECT_EQ(game::scenes::levelBuildIndex(c.currentLevel), c.index) << c.currentLevel;
    }
}

TEST(Scenes, NameTestsAreCaseSensitive) {
    using namespace game::scenes;
    EXPECT_TRUE(isHorseScene("9Level4Horse"));
    EXPECT_FALSE(isHorseScene("9Level4horse"));
    EXPECT_TRUE(isHarvesterScene("12Level8Harvester"));
    EXPECT_TRUE(isWaterScene("7Level3water"));
    EXPECT_FALSE(isWaterScene("7Level3Water"));
    EXPECT_TRUE(isLevel8Scene("13Level8LoadWheat"));
    EXPECT_FALSE(isLevel8Scene("13Level8LoadWheat2"));
}

TEST(Keys, CropCounterKeyUsesTheStoredTextExactly) {
    EXPECT_EQ(game::keys::unlockLevels("Wheat"), "UnlockLevelsWheat");
    EXPECT_EQ(game::keys::unlockLevels("corn"), "UnlockLevelscorn");
    EXPECT_EQ(game::keys::unlockLevels(""), "UnlockLevels");
    EXPECT_EQ(game::keys::url(2), "url_2");
}
