/*
 * Plays the second level to completion with a bot, skips its intro at once, and lets its countdown
 * expire. SetUp opens the level before each test, so every case starts right after the scene's
 * first step. Only the full run uses the bot; the other two need no driving.
 */
#include "engine/core/Log.hpp"
#include "game/e2e/LevelFixture.hpp"
#include "levelbot/Level2.hpp"

namespace {

constexpr int cultivatorLevel = 6;

// Level 2 of wheat, reached from the level screen with levels 1 and 2 open.
class Level2Play : public e2e::LevelTest {
protected:
    void SetUp() override { open(cultivatorLevel, 1); }
};

} // namespace

TEST_F(Level2Play, ABotPlaysItFromTheIntroToTheCompletePanel) {
    engine::LogCapture log;
    levelbot::DrivingBot bot;
    std::vector<std::string> pictures;
    levelbot::Script script =
        levelbot::level2(bot, [&](const std::string& name) { pictures.push_back(name); });
    play(script, 400);

    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    // Nothing is bought in this level, so the reward is simply added: 6500.
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 5000 + 1500);
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 2);
    EXPECT_EQ(pictures, (std::vector<std::string>{"field-half", "complete"}));
    for (const auto& e : log.entries()) {
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    }
}

TEST_F(Level2Play, ASkipAtTheFirstFrameLeavesTheDrivingControlsUp) {
    // Clicked straight after SetUp, before the intro has had time to play, so the hand-over must
    // work from its very start.
    click("HUD/GamePlayGUI/SkipBtn");
    seconds(1);
    EXPECT_TRUE(levelbot::shown("DrivingUI"));
    EXPECT_TRUE(levelbot::shown("Tractor"));
}

TEST_F(Level2Play, TheCountdownRunsOutTheBackKeyLeavesTheOfferAndClosingItFails) {
    levelbot::Script script;
    script.then("the intro hands over", levelbot::waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", levelbot::tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("the countdown", levelbot::waitShown("HUD/Panels/TimeUpDlg", 300));
    // Slightly more than both waits together, 14 + 300 = 314 s, so a wait that expires is reported
    // as the failing step.
    play(script, 320);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.000001f);
    // The back key leaves the offer to its own buttons.
    for (int press = 0; press < 2; ++press) {
        // Pressed twice because a toggle could look right after an even number of presses; the
        // state is checked after each one.
        backKey();
        EXPECT_TRUE(levelbot::shown("HUD/Panels/TimeUpDlg"));
        EXPECT_FALSE(levelbot::shown("HUD/Panels/PausePanel"));
        EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.000001f);
    }
    click("HUD/Panels/TimeUpDlg/CloseBtn");
    EXPECT_TRUE(levelbot::shown("HUD/Panels/FailPanel"));
    EXPECT_FALSE(levelbot::shown("HUD/Panels/TimeUpDlg"));
    // Still the value the level was opened with, so losing unlocks nothing.
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 1);
}
