/*
 * Plays the fuel level to a purchase, to a purchase after a video, and to giving up, checking
 * coins and unlocks after each. SetUp scripts the video ads before it opens the level, so the
 * outcome of watching one is fixed in advance. The restart case plays the level twice in one test,
 * which needs a new bot and script for the second run.
 */
#include "LevelFixture.hpp"
#include "levelbot/DrivingBot.hpp"
#include "levelbot/Level1.hpp"
#include "levelbot/Script.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/platform/UiThread.hpp"

#include <string>
#include <vector>

namespace {

constexpr int fuelLevel = 5;

// Level 1 of wheat, reached from the level screen with level 1 open; videos are always ready.
class Level1Play : public e2e::LevelTest {
protected:
    void SetUp() override {
        // Each load succeeds after one frame and each showing finishes, so a script that watches a
        // video can count on its coins.
        packages::ads::video::script().setBehaviour(
            {packages::ads::LoadOutcome::afterFrames(1), packages::ads::ShowEnd::Finished});
        open(fuelLevel, 0);
    }
    // Lets the UI thread finish before the fixture goes away, so that work from one test does not
    // run into the next.
    void TearDown() override { packages::platform::waitForUiThread(); }

    void expectNoErrors(const engine::LogCapture& log) {
        for (const auto& e : log.entries()) {
            EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        }
    }
};

TEST_F(Level1Play, ABotBuysTheFuelAndParksInTheGarage) {
    engine::LogCapture log;
    levelbot::DrivingBot bot;
    std::vector<std::string> pictures;
    levelbot::Script script =
        levelbot::level1(bot, [&](const std::string& name) { pictures.push_back(name); });
    play(script, 120);

    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    // Opening balance, less the fuel, plus the reward: 4000.
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 5000 - 2000 + 1000);
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 1);
    EXPECT_EQ(pictures, (std::vector<std::string>{"fuel-dialog", "complete"}));
    expectNoErrors(log);
}

// Short of coins: the video tops them up to the price, and the restart from the complete panel
// refuels again.
TEST_F(Level1Play, AShortPlayerWatchesAVideoAndARestartRefuelsAgain) {
    engine::LogCapture log;
    // 500 short of the fuel's price, which one video covers exactly; the purchase leaves 0 and the
    // reward makes 1000.
    engine.settings().setInt("v_Cash", 1500);
    levelbot::DrivingBot bot;
    levelbot::Script script = levelbot::level1(bot, {});
    play(script, 120);
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 1500 + 500 - 2000 + 1000);

    click("HUD/Panels/CompletePanel/RestartBtn");
    // Gives the restart frames in which to change the scene before its name is read.
    step(2);
    // Stops the test here if the scene is wrong, as the replay would only fail later and less
    // clearly.
    ASSERT_EQ(engine.scenes().activeSceneName(), "5Level1Fuel");
    // Set after the reload, so the second run can pay for the fuel from its own coins and ends at
    // 4000.
    engine.settings().setInt("v_Cash", 5000);
    levelbot::DrivingBot again;
    levelbot::Script replay = levelbot::level1(again, {});
    play(replay, 120);
    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 5000 - 2000 + 1000);
    expectNoErrors(log);
}

TEST_F(Level1Play, GivingUpAtTheStationFailsTheLevel) {
    levelbot::DrivingBot bot;
    levelbot::Script script = levelbot::level1GiveUp(bot, {});
    play(script, 60);
    EXPECT_TRUE(levelbot::shown("HUD/Panels/FailPanel"));
    // The purchase dialog must be gone too, not merely covered by the fail panel.
    EXPECT_FALSE(levelbot::shown("FuelStationDialogs/BuyFuelDlg"));
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 5000);
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 0);
}

} // namespace
