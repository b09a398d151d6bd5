/*
 * Plays two levels, one per table row, from entry to the complete or fail panel, then checks the
 * coins, the unlock counter and the milestones the script reported. SetUp opens the scene named by
 * the row, and playThrough builds a script for one purchase choice and runs it to its end. A case
 * that needs another balance writes v_Cash after SetUp and before playThrough.
 */
#include "engine/core/Log.hpp"
#include "game/e2e/LevelFixture.hpp"
#include "levelbot/HorseLevels.hpp"

#include <string>
#include <vector>

using levelbot::Purchase;

namespace {

struct HorseLevel {
    const char* name;
    int buildIndex;
    // One less than the number in the name: Level3 starts with 2 and must leave the unlock counter
    // at 3.
    int currentLevel;
    // Stored as a function, so the table holds only its address and no route has to exist while
    // statics are initialised.
    const levelbot::HorseRoute& (*route)();
    int reward;
    friend void PrintTo(const HorseLevel& l, std::ostream* os) { *os << l.name; }
};

const HorseLevel levels[] = {
    {"Level3", 7, 2, levelbot::seedStoreRoute, 2000},
    {"Level6", 10, 5, levelbot::marketRoute, 3500},
};

// A horse level of wheat, reached from the level screen with the levels up to it open.
class HorseLevelPlay : public e2e::LevelTest, public testing::WithParamInterface<HorseLevel> {
protected:
    void SetUp() override { open(GetParam().buildIndex, GetParam().currentLevel); }

    std::vector<std::string> playThrough(Purchase purchase) {
        engine::LogCapture log;
        levelbot::DrivingBot bot;
        std::vector<std::string> pictures;
        // The callback appends to the local vector by reference, so the script must not run after
        // this method returns.
        levelbot::Script script =
            levelbot::horseLevel(bot, GetParam().route(), purchase,
                                 [&](const std::string& name) { pictures.push_back(name); });
        play(script, 400);
        for (const auto& e : log.entries()) {
            EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        }
        return pictures;
    }
    int cash() { return engine.settings().getInt("v_Cash"); }
    int unlocked() { return engine.settings().getInt("UnlockLevelsWheat"); }
};

TEST_P(HorseLevelPlay, ABotBuysWithEnoughCoinsAndPlaysToTheCompletePanel) {
    std::vector<std::string> pictures = playThrough(Purchase::Buy);
    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    // Opening balance less the price plus the reward: 5000 - 5000 + 2000 = 2000 for Level3.
    EXPECT_EQ(cash(), 5000 - 5000 + GetParam().reward);
    EXPECT_EQ(unlocked(), GetParam().currentLevel + 1);
    std::vector<std::string> expected{"trotting", "buy-dialog", "unloading", "complete"};
    if (GetParam().route().throughVillage) {
        // The village comes second, between trotting and the buy dialog; comparing whole vectors
        // checks order as well as presence.
        expected.insert(expected.begin() + 1, "village");
    }
    EXPECT_EQ(pictures, expected);
}

TEST_P(HorseLevelPlay, WithTooFewCoinsTheVideoMakesUpTheDifference) {
    // 400 short of the price: one video's 500 makes 5100, so 100 is left before the reward.
    engine.settings().setInt("v_Cash", 4600);
    playThrough(Purchase::WatchThenBuy);
    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    EXPECT_EQ(cash(), 4600 + 500 - 5000 + GetParam().reward);
}

TEST_P(HorseLevelPlay, ClosingTheBuyDialogFailsTheLevel) {
    playThrough(Purchase::CloseTheDialog);
    EXPECT_TRUE(levelbot::shown("HUD/Panels/FailPanel"));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.000001f);
    EXPECT_EQ(cash(), 5000);
    EXPECT_EQ(unlocked(), GetParam().currentLevel);
}

INSTANTIATE_TEST_SUITE_P(HorseLevels, HorseLevelPlay, testing::ValuesIn(levels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
