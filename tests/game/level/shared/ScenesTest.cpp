/*
 * Pins the scene-name tests, the level-to-index mapping and the text of the settings keys. Two
 * tests feed literal inputs to the helpers. The fixture test then loads the build list from the
 * asset folder and checks that the constants, the mapping and the name tests agree with it, so a
 * scene that is moved or renamed fails here before the game opens the wrong one.
 */
#include "game/level/shared/Scenes.hpp"

#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/Keys.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

// Levels count from zero and the index is level + 5 up to level 7, which opens 12. Level 8 opens
// 14, because level 7 has a second scene in between. A level outside 0 to 8 gives no index.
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
    // Horse and Harvester are matched with a capital letter but water in lower case, so a change
    // of case in a scene name switches its behaviour off.
    EXPECT_TRUE(isHorseScene("9Level4Horse"));
    EXPECT_FALSE(isHorseScene("9Level4horse"));
    EXPECT_TRUE(isHarvesterScene("12Level8Harvester"));
    EXPECT_TRUE(isWaterScene("7Level3water"));
    EXPECT_FALSE(isWaterScene("7Level3Water"));
    EXPECT_TRUE(isLevel8Scene("13Level8LoadWheat"));
    EXPECT_FALSE(isLevel8Scene("13Level8LoadWheat2"));
}

class BuildList : public testsupport::GameTest {};

TEST_F(BuildList, TheGamesListKeepsTheIndicesAndNamesTheCodeReliesOn) {
    using namespace game::scenes;
    ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) / "scenes" /
                                              "build.yaml"));
    const std::vector<engine::BuildEntry>& list = engine.scenes().buildList();
    // Fatal on a mismatch, since the lines below index the list directly.
    ASSERT_EQ(list.size(), 17u);
    EXPECT_EQ(list[mainMenuIndex].name, mainMenu);

    // Each scene the level and name tests single out, by index; all others match none of them.
    struct Row {
        int index;
        std::string name; // the whole name, or the start of it
        bool horse = false;
        bool water = false;
        bool harvester = false;
    };
    // The flags after the name are horse, water and harvester in that order, so level 5's row sets
    // only water.
    const std::vector<Row> levels{
        {5, "5Level1"},
        {6, "6Level2"},
        {7, "7Level3", true},
        {8, "8Level4"},
        {9, "9Level5", false, true},
        {10, "10Level6", true},
        {11, "11Level7"},
        {level8HarvesterIndex, std::string(level8Harvester), false, false, true},
        {level8LoadWheatIndex, std::string(level8LoadWheat)},
        {14, "14Level9"},
    };
    std::set<int> levelIndices;
    for (const Row& r : levels) {
        SCOPED_TRACE(r.index);
        levelIndices.insert(r.index);
        ASSERT_LT(r.index, static_cast<int>(list.size()));
        // With start position 0, rfind tries that position alone, so a result of 0 means the name
        // begins with the row's text.
        EXPECT_EQ(list[r.index].name.rfind(r.name, 0), 0u) << list[r.index].name;
    }
    // The prefix check would let a longer name through, so both level 8 names are compared whole.
    EXPECT_EQ(list[level8HarvesterIndex].name, level8Harvester);
    EXPECT_EQ(list[level8LoadWheatIndex].name, level8LoadWheat);
    for (int level = 0; level <= 8; ++level) {
        std::optional<int> index = levelBuildIndex(level);
        ASSERT_TRUE(index) << level;
        // Names count from one: level 7 has to open a scene whose name holds "Level8".
        EXPECT_NE(list[*index].name.find("Level" + std::to_string(level + 1)), std::string::npos)
            << "level " << level + 1 << " opens " << list[*index].name;
    }
    for (std::string_view screen : {garage, cropSelection, levelSelection, controlSelection}) {
        std::optional<int> index = engine.scenes().indexOf(screen);
        ASSERT_TRUE(index) << screen;
        EXPECT_NE(*index, mainMenuIndex) << screen;
        EXPECT_FALSE(levelIndices.count(*index)) << screen << " at " << *index;
    }
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // A scene without a row expects three times false, so menus are covered too.
        Row expected{i, ""};
        for (const Row& r : levels) {
            if (r.index == i) {
                expected = r;
            }
        }
        const std::string& name = list[i].name;
        EXPECT_EQ(isHorseScene(name), expected.horse) << name;
        EXPECT_EQ(isWaterScene(name), expected.water) << name;
        EXPECT_EQ(isHarvesterScene(name), expected.harvester) << name;
    }
}

TEST(Keys, CropCounterKeyUsesTheStoredTextExactly) {
    EXPECT_EQ(game::keys::unlockLevels("Wheat"), "UnlockLevelsWheat");
    EXPECT_EQ(game::keys::unlockLevels("corn"), "UnlockLevelscorn");
    EXPECT_EQ(game::keys::unlockLevels(""), "UnlockLevels");
    EXPECT_EQ(game::keys::url(2), "url_2");
}
