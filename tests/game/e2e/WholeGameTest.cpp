#include "levelbot/WholeGame.hpp"

#include "engine/core/Log.hpp"
#include "game/e2e/LevelFixture.hpp"
#include "levelbot/EveryLevel.hpp"
#include "packages/localization/LocalizationAssets.hpp"

#include <filesystem>

namespace {

const std::filesystem::path scenes = std::filesystem::path(PLOWDAY_ASSET_DIR) / "scenes";

// The game from its launch scene on an empty store, as a new player starts it.
class WholeGame : public e2e::LevelTest {
protected:
    void SetUp() override {
        packages::registerLocalizationAssets(engine.assets());
        ASSERT_TRUE(engine.scenes().loadBuildList(scenes / "build.yaml"));
        std::vector<engine::BuildEntry> list = engine.scenes().buildList();
        // Until level 1's scene is in the game, level 2's stands in at its index.
        if (!std::filesystem::exists(list[5].file)) {
            list[5].file = scenes / "6Level2Cultivator.yaml";
            engine.scenes().setBuildList(list);
        }
        engine.input().setScreenSize(1280, 720);
        ASSERT_TRUE(engine.scenes().loadSceneNow(0));
    }

    void expectNoErrors() {
        for (const auto& e : log.entries()) {
            EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        }
    }

    engine::LogCapture log;
    levelbot::DrivingBot bot;
};

} // namespace

TEST_F(WholeGame, ANewPlayerGoesFromTheSplashThroughEveryScreenIntoLevelOne) {
    std::vector<std::string> pictures;
    levelbot::Script script =
        levelbot::firstSession(bot, [&](const std::string& name) { pictures.push_back(name); });
    play(script, 60);
    EXPECT_EQ(engine.settings().getString("tractor"), "green");
    EXPECT_EQ(engine.settings().getString("unLockGreen"), "true");
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 1000);
    EXPECT_EQ(engine.settings().getInt("currentLevel"), 0);
    EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 5);
    // The loading bar's picture needs a frame of the load in progress, which a fast machine
    // may not give.
    std::erase(pictures, "loading");
    EXPECT_EQ(pictures, (std::vector<std::string>{"settings", "menu", "garage", "shop", "crop",
                                                  "levels", "controls"}));
    expectNoErrors();
}

TEST_F(WholeGame, LevelTwoPlayedThroughOpensLevelThreeAndThePauseMenuLeadsHome) {
    levelbot::Script script = levelbot::secondSession(bot);
    play(script, 500);
    EXPECT_EQ(engine.scenes().activeSceneName(), "1MainMenu");
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 2);
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 5000 + 1500);
    expectNoErrors();
}

TEST_F(WholeGame, ANewPlayerPlaysEveryLevelInWheatThenTheCornLevelsThroughThePickers) {
    std::vector<std::string> paid;
    levelbot::Script script = levelbot::everyLevel(bot, [&](const std::string& name) {
        if (name.ends_with("-paid")) {
            paid.push_back(name);
        }
    });
    play(script, 3600);
    std::vector<std::string> expected;
    for (int n = 1; n <= 9; ++n) {
        expected.push_back("wheat-" + std::to_string(n) + "-paid");
    }
    for (int n = 1; n <= 8; ++n) {
        expected.push_back("corn-" + std::to_string(n) + "-paid");
    }
    EXPECT_EQ(paid, expected);
    EXPECT_EQ(engine.settings().getString("unLockCorn"), "true");
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 8);
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsCorn"), 8);
    EXPECT_EQ(engine.scenes().activeSceneName(), "3.1LevelsSelection");
    expectNoErrors();
}

// The first session spends the first coins on the green tractor: the next launch plays every
// level with it, watching the videos offered where the coins fall short of a purchase.
TEST_F(WholeGame, APlayerWhoBoughtTheGreenTractorPlaysEveryLevelWithIt) {
    levelbot::Script first = levelbot::firstSession(bot);
    play(first, 60);
    ASSERT_EQ(engine.settings().getInt("v_Cash"), 1000);
    ASSERT_TRUE(engine.scenes().loadSceneNow(0));
    levelbot::Script script = levelbot::everyLevel(bot);
    play(script, 3600);
    EXPECT_EQ(engine.settings().getString("tractor"), "green");
    EXPECT_EQ(engine.settings().getString("unLockCorn"), "true");
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsCorn"), 8);
    expectNoErrors();
}
