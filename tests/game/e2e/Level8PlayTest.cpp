/*
 * Plays the harvest and selling levels, covering a level that spans two scenes, repeated visits,
 * both crops and the expired countdown. The fixture owns the log, the bot and the list of
 * milestones, so the tests share the same callback and error check. Some state outlives a scene:
 * text flags in the settings and a static harvest counter. Tests that open several scenes
 * therefore set or clear that state between them.
 */
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/e2e/LevelFixture.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/levelend/LevelsTimer.hpp"
#include "levelbot/Level8.hpp"

#include <string>
#include <vector>

namespace {

constexpr int harvesterLevel = 12;
constexpr int loadWheatLevel = 13;
constexpr int sellLevel = 14;

// Levels 8 and 9, reached from the level screen with every level of wheat up to them open.
class HarvestPlay : public e2e::LevelTest {
protected:
    // Enters in wheat first, as the shared open does, and loads the scene a second time for
    // another crop.
    void openIn(int buildIndex, int currentLevel, const char* crop) {
        open(buildIndex, currentLevel);
        // Wrapped in a string so that the text is compared and not the two pointers.
        if (std::string(crop) != "Wheat") {
            engine.settings().setString("Crop", crop);
            engine.settings().setInt(std::string("UnlockLevels") + crop, currentLevel);
            // The scene is already running in wheat here, so it has to start again to pick up the
            // crop written above.
            ASSERT_TRUE(engine.scenes().loadSceneNow(buildIndex));
            step();
        }
    }

    void expectNoErrors() {
        for (const auto& e : log.entries()) {
            EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        }
    }
    std::string text(const char* path) {
        return object(path).getComponent<engine::ui::Text>()->text;
    }
    int cash() { return engine.settings().getInt("v_Cash"); }

    // A member, so it also holds what was logged while a level opened, and entries from all the
    // levels a test plays.
    engine::LogCapture log;
    levelbot::DrivingBot bot;
    std::vector<std::string> pictures;
    // Appends to the fixture's own list through this, so one callback serves several scripts in a
    // test.
    levelbot::Pictures picture = [this](const std::string& name) { pictures.push_back(name); };
};

} // namespace

TEST_F(HarvestPlay, Level8InWheatHarvestsHopsToTheLoadWheatSceneAndCompletesThere) {
    openIn(harvesterLevel, 7, "Wheat");
    levelbot::Script script = levelbot::level8Wheat(bot, picture);
    play(script, 400);

    // The script started in the harvester scene, so this proves the hop as well as the finish.
    EXPECT_EQ(engine.scenes().activeSceneName(), "13Level8LoadWheat");
    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    // Static, so it would carry over into later plays if completing the level did not leave it at
    // 0.
    EXPECT_EQ(game::LandChecker::harvestCount, 0);
    EXPECT_EQ(cash(), 5000 + 3000);
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 8);
    // The first visit's texts, and both flags flipped for the next one.
    EXPECT_EQ(text("LevelUI/GoToLandPanel/Message"), "Now Go and Load the\nWheat in Your Trolly.");
    EXPECT_EQ(engine.settings().getString("secondloadTex"), "true");
    EXPECT_EQ(engine.settings().getString("secondTex"), "true");
    EXPECT_EQ(pictures, (std::vector<std::string>{"harvesting", "harvested", "trolley-loaded",
                                                  "load-complete"}));
    expectNoErrors();
}

TEST_F(HarvestPlay, TheSecondVisitAsksForTheRestAndTheThirdEndsInTheHarvesterScene) {
    // Recreates by hand what a first visit leaves behind, so this test need not play that visit.
    engine.settings().setString("secondloadTex", "true");
    engine.settings().setString("secondTex", "true");
    openIn(loadWheatLevel, 7, "Wheat");
    levelbot::Script script = levelbot::level8Load(bot, picture);
    play(script, 200);
    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    EXPECT_EQ(text("LevelUI/GoToLandPanel/Message"), "Now go and Load\nthe remaining Wheat.");
    // This flag alternates: the first visit leaves it true, the second turns it back to false.
    EXPECT_EQ(engine.settings().getString("secondloadTex"), "false");
    EXPECT_FALSE(object("LevelUI/FirstDlg/VisitFirst").activeSelf());
    EXPECT_TRUE(object("LevelUI/FirstDlg/VisitAgain").activeSelf());

    // The third play: the finish armed after the harvest completes the level on the spot.
    game::LandChecker::harvestCount = 0;
    openIn(harvesterLevel, 7, "Wheat");
    levelbot::Script harvest = levelbot::level8Harvest(bot);
    play(harvest, 300);
    // Unlike the first play, which moves on to the load scene, this one must finish where it
    // harvested.
    EXPECT_EQ(engine.scenes().activeSceneName(), "12Level8Harvester");
    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    expectNoErrors();
}

TEST_F(HarvestPlay, Level8InCornHiresTwoPickersAndTheRunOutCompletesIt) {
    openIn(harvesterLevel, 7, "Corn");
    // Compared with a tolerance because opening the level has already run a step and the countdown
    // may have begun.
    EXPECT_NEAR(game::LevelsTimer::instance->levelTime, 600, 0.1);
    levelbot::Script script = levelbot::level8Corn(bot, picture);
    play(script, 400);

    EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel"));
    EXPECT_EQ(engine.settings().getInt("pickerNum"), 2);
    // Two hires at about 8 s halve the time left twice: 600 s runs out at about 156 s.
    EXPECT_NEAR(engine.time().time(), 8 + (600 - 8) * 0.25, 3);
    // The two pickers cost 1000 together: 5000 - 1000 + 3000 = 7000.
    EXPECT_EQ(cash(), 5000 - 1000 + 3000);
    EXPECT_TRUE(levelbot::shown("Picker3"));
    EXPECT_FALSE(levelbot::shown("WheatCropField"));
    for (const char* control : {"HeadLightOn", "HeadLightHighBeam", "HeadLightOff", "EngineOnBtn",
                                "ControlBtn", "LowerBtn"}) {
        // Looks at each control's own switch, so a hidden parent panel cannot make the check pass.
        EXPECT_FALSE(object(std::string("HUD/GamePlayGUI/") + control).activeSelf()) << control;
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"pickers"}));
    expectNoErrors();
}

TEST_F(HarvestPlay, Level9SellsTheCropInEitherCropAndUnlocksCorn) {
    for (const char* crop : {"Wheat", "Corn"}) {
        // Clears the corn unlock saved by the first pass, which would otherwise satisfy the second
        // pass's check by itself.
        engine.settings().deleteAll();
        // The list belongs to the fixture, so without this the second pass would compare four
        // milestones with two.
        pictures.clear();
        openIn(sellLevel, 8, crop);
        bool corn = std::string(crop) == "Corn";
        // Exactly one of the two messages may be on; checking both catches a dialog that shows
        // them together.
        EXPECT_EQ(object("LevelUI/FirstDlg/MessageCorn").activeSelf(), corn) << crop;
        EXPECT_EQ(object("LevelUI/FirstDlg/Message").activeSelf(), !corn) << crop;
        levelbot::Script script = levelbot::level9(bot, picture);
        play(script, 300);
        EXPECT_TRUE(levelbot::shown("HUD/Panels/CompletePanel")) << crop;
        EXPECT_EQ(engine.settings().getString("unLockCorn"), "true") << crop;
        EXPECT_EQ(cash(), 5000 + 5000) << crop;
        EXPECT_EQ(pictures, (std::vector<std::string>{"village-shop", "sold"})) << crop;

        // Next asks for the crop screen (a build without that screen logs its missing file).
        click("HUD/Panels/CompletePanel/NextBtn");
        // Lets the requested scene change happen, or fail and be logged, before either result is
        // looked for.
        step(2);
        EXPECT_TRUE(engine.scenes().activeSceneName() == "3.0CropSel" ||
                    log.containsSubstring(engine::LogLevel::Error, "'3.0CropSel'"))
            << crop;
    }
    // Done here and not with expectNoErrors, because entries that name the crop screen are
    // tolerated; any other error still fails.
    for (const auto& e : log.entries()) {
        if (e.text.find("'3.0CropSel'") == std::string::npos) {
            EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        }
    }
}

TEST_F(HarvestPlay, TheCountdownRunsOutInLevelsEightAndNineAndClosingTheOfferFails) {
    for (int level : {harvesterLevel, sellLevel}) {
        // The second argument matches the scene: 7 for the harvester level, 8 for the selling
        // level.
        openIn(level, level == sellLevel ? 8 : 7, "Wheat");
        levelbot::Script script;
        // The first dialog is left open on purpose, so the countdown has to run out behind it.
        script.then("the intro hands over", levelbot::waitShown("LevelUI/FirstDlg", 14))
            .then("the countdown", levelbot::waitShown("HUD/Panels/TimeUpDlg", 430));
        // Covers both waits, 14 + 430 = 444 s, with a little to spare.
        play(script, 450);
        click("HUD/Panels/TimeUpDlg/CloseBtn");
        EXPECT_TRUE(levelbot::shown("HUD/Panels/FailPanel")) << level;
        EXPECT_EQ(engine.settings().getString("unLockCorn"), "") << level;
    }
}
