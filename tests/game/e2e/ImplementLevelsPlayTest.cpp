/*
 * Plays three levels with a towed implement in both crops, and also lets their countdown run out.
 * A table row carries the scene, the script factory and the expected results, so one test body
 * serves all the levels. The tests call openIn themselves instead of using a SetUp, because the
 * crop changes within a test and has to be in the settings before the scene loads.
 */
#include "LevelFixture.hpp"
#include "levelbot/DrivingBot.hpp"
#include "levelbot/ImplementLevels.hpp"
#include "levelbot/Script.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace {

struct LevelRow {
    const char* name;
    int buildIndex;
    int currentLevel;
    // Builds a new script on each call, which lets one row be played once per crop.
    levelbot::Script (*script)(levelbot::DrivingBot&, std::function<void(const std::string&)>);
    // Milestones in the order the script must report them; a missing, extra or swapped one fails
    // the comparison.
    std::vector<std::string> pictures;
    int reward;
    // Shown only in the named crop.
    const char* wheatObject;
    const char* cornObject;
};

void PrintTo(const LevelRow& row, std::ostream* os) {
    *os << row.name;
}

const LevelRow levels[] = {
    {"SeedDrill",
     8,
     3,
     levelbot::level4,
     {"dust", "complete"},
     2500,
     "TractorSeedDrill_Combined/SeedWheat",
     "TractorSeedDrill_Combined/SeedCorn"},
    {"WaterTank",
     9,
     4,
     levelbot::level5,
     {"tank-filling", "watering", "complete"},
     3000,
     "SproutsWheat",
     "SproutsCorn"},
    {"Sprayer", 11, 6, levelbot::level7, {"mist", "complete"}, 4000, "CropWheat", "CropCorn"},
};

// A towed-implement level reached from the level screen with the levels up to it open.
class ImplementLevelPlay : public e2e::LevelTest, public ::testing::WithParamInterface<LevelRow> {
protected:
    // The menus' choices in the given crop.
    void openIn(const LevelRow& row, const std::string& crop) {
        // A failed ASSERT returns from this helper only, so the calling test still goes on to its
        // next line.
        ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
        engine.input().setScreenSize(1280, 720);
        levelbot::arriveFromMenus(engine, row.currentLevel);
        // Written after the arrival from the menus and before the load, so the scene starts up
        // with this crop. The unlock counter has one key per crop, such as UnlockLevelsCorn.
        engine.settings().setString("Crop", crop);
        engine.settings().setInt("UnlockLevels" + crop, row.currentLevel);
        ASSERT_TRUE(engine.scenes().loadSceneNow(row.buildIndex));
        step();
    }
};

INSTANTIATE_TEST_SUITE_P(Levels, ImplementLevelPlay, ::testing::ValuesIn(levels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ImplementLevelPlay, ABotWorksTheWholeFieldAndParksInWheatAndInCorn) {
    const LevelRow& row = GetParam();
    for (std::string crop : {"Wheat", "Corn"}) {
        // Adds the crop to any failure message below, since both passes run the same lines.
        SCOPED_TRACE(crop);
        engine::LogCapture log;
        openIn(row, crop);
        // Checking both objects in both passes catches a scene that shows the two crops' objects
        // together.
        EXPECT_EQ(shown(row.wheatObject), crop == "Wheat");
        EXPECT_EQ(shown(row.cornObject), crop == "Corn");
        levelbot::DrivingBot bot;
        std::vector<std::string> pictures;
        levelbot::Script script =
            row.script(bot, [&](const std::string& name) { pictures.push_back(name); });
        play(script, 400);
        EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
        // The reward does not add up over the passes: each must end at 5000 + 2500 = 7500 for
        // SeedDrill, so each arrival has to start from 5000 again.
        EXPECT_EQ(engine.settings().getInt("v_Cash"), 5000 + row.reward);
        EXPECT_EQ(engine.settings().getInt("UnlockLevels" + crop), row.currentLevel + 1);
        EXPECT_EQ(pictures, row.pictures);
        for (const auto& e : log.entries()) {
            EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        }
    }
}

TEST_P(ImplementLevelPlay, TheCountdownRunsOutAndClosingTheOfferFailsTheLevel) {
    const LevelRow& row = GetParam();
    openIn(row, "Wheat");
    levelbot::Script script;
    script.then("the intro hands over", levelbot::waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", levelbot::tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("the countdown", levelbot::waitShown("HUD/Panels/TimeUpDlg", 420));
    // The limit exceeds the two waits together, 14 + 420 = 434 s, so a wait that runs out fails
    // under its own step before the script is cut off.
    play(script, 440);
    click("HUD/Panels/TimeUpDlg/CloseBtn");
    EXPECT_TRUE(levelbot::shown("HUD/Panels/FailPanel"));
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), row.currentLevel);
}

} // namespace
