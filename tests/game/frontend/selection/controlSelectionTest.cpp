/*
 * Drives the control selection screen by taps and the back key, and checks the stored
 * "ControlMode", the tick on each mode card and the scene that loads. The settings store carries
 * the input: "ControlMode" and "currentLevel" are written before the screen opens, and the mode is
 * read back afterwards. The fixture first puts one small scene file behind the level entries of
 * the build list, so Next can run a real load through the loading bar.
 */
#include "game/frontend/selection/controlSelection.hpp"

#include "engine/ui/Controls.hpp"
#include "game/frontend/ScreenFixture.hpp"
#include "game/level/stations/FuelingTractor.hpp"

#include <optional>
#include <string>
#include <vector>

using game::controlSelection;

namespace {

const std::filesystem::path sceneDir = std::filesystem::path(__FILE__).parent_path() / "scenes";

// The game's build list with a small stand-in scene behind every level's index.
class ControlTest : public frontendtest::ScreenTest {
protected:
    ControlTest() {
        std::vector<engine::BuildEntry> list = engine.scenes().buildList();
        // Only the file changes. Each entry keeps its place and name, so a test can still tell by
        // index or scene name which level was loaded.
        for (int index = 5; index <= 14; ++index) {
            list[index].file = sceneDir / "Level.yaml";
        }
        engine.scenes().setBuildList(list);
    }
    controlSelection& open() {
        ScreenTest::open("3.2controlSelection");
        return *engine.findObjectOfType<controlSelection>();
    }
    bool tick(const char* card, const char* name) {
        return shown(std::string("Canvas/") + card + "/" + name);
    }
    float slider() {
        return object("Canvas/loadingimg/progressSlider")
            .getComponent<engine::ui::Slider>()
            ->value();
    }
};

} // namespace

TEST_F(ControlTest, StartShowsTheStoredModeAndStoresTiltOnlyWhenTheKeyIsMissing) {
    struct Case {
        std::optional<const char*> stored;
        const char* after;
        bool steer, tilt, buttons;
    };
    // Only a missing key is filled in with "Tilt". A stored value that matches no mode, such as
    // lower-case "tilt", stays as it is and leaves all three ticks hidden.
    for (Case c : {Case{std::nullopt, "Tilt", false, true, false},
                   Case{"Steering", "Steering", true, false, false},
                   Case{"", "", false, false, false}, Case{"tilt", "tilt", false, false, false}}) {
        store().deleteAll();
        if (c.stored) {
            store().setString("ControlMode", *c.stored);
        }
        // Opens the screen under a nearly stopped clock, so the 1 expected below shows that
        // opening it sets time running again.
        engine.time().setTimeScale(0.000001f);
        open();
        std::string what = c.stored ? *c.stored : "missing";
        EXPECT_EQ(store().getString("ControlMode"), c.after) << what;
        EXPECT_EQ(tick("SteeringCard", "steerTick"), c.steer) << what;
        EXPECT_EQ(tick("TiltCard", "tiltTick"), c.tilt) << what;
        EXPECT_EQ(tick("ButtonsCard", "buttonsTick"), c.buttons) << what;
        EXPECT_EQ(engine.time().timeScale(), 1);
    }
}

TEST_F(ControlTest, EachModeCardStoresItsModeAndShowsItsTickAlone) {
    open();
    for (auto [card, mode] : {std::pair{"SteeringCard", "Steering"},
                              std::pair{"ButtonsCard", "Buttons"}, std::pair{"TiltCard", "Tilt"}}) {
        tap(std::string("Canvas/") + card);
        EXPECT_EQ(store().getString("ControlMode"), mode);
        EXPECT_EQ(tick("SteeringCard", "steerTick"), std::string(mode) == "Steering");
        EXPECT_EQ(tick("TiltCard", "tiltTick"), std::string(mode) == "Tilt");
        EXPECT_EQ(tick("ButtonsCard", "buttonsTick"), std::string(mode) == "Buttons");
    }
    EXPECT_EQ(newClicks(), 3);
}

TEST_F(ControlTest, NextLoadsTheStoredLevelsBuildIndexBehindTheLoadingBar) {
    // Levels 0 to 7 load index level + 5, so 7 gives 12. Level 8 breaks the pattern and loads 14,
    // not 13.
    for (auto [level, index] :
         {std::pair{0, 5}, std::pair{1, 6}, std::pair{2, 7}, std::pair{7, 12}, std::pair{8, 14}}) {
        store().setInt("currentLevel", level);
        // Set again on each pass, because level 0 clears it and the later levels must be seen to
        // leave it alone.
        game::FuelingTractor::fuelingStart = true;
        open();
        tap("Canvas/NextBtn");
        EXPECT_TRUE(shown("Canvas/loadingimg")) << level;
        EXPECT_EQ(newClicks(), 1);
        // Only the first level's start lets the paid station refuel again.
        EXPECT_EQ(game::FuelingTractor::fuelingStart.get(), level != 0) << level;
        // Half the stand-in's roots built: the loader says 0.45, the bar half full.
        step(2);
        // The bar doesn't show the loader's number unchanged: 0.45 has to come out as 0.5.
        EXPECT_FLOAT_EQ(slider(), 0.5f) << level;
        step(2);
        EXPECT_EQ(engine.scenes().activeScene().buildIndex(), index) << level;
    }
}

TEST_F(ControlTest, ALevelWithoutASceneShowsTheLoadingPictureAndLoadsNothing) {
    // These lie just outside the levels 0 to 8 that have a scene, one on each side.
    for (int level : {9, -1}) {
        store().setInt("currentLevel", level);
        controlSelection& screen = open();
        tap("Canvas/NextBtn");
        EXPECT_TRUE(shown("Canvas/loadingimg")) << level;
        EXPECT_FALSE(screen.loading());
        EXPECT_EQ(newClicks(), 1);
        // A real level is active after four steps, so five are enough to show that no load is
        // under way. The back key still works here, unlike during a load.
        step(5);
        EXPECT_EQ(scene(), "3.2controlSelection");
        backKey();
        EXPECT_EQ(scene(), "3.1LevelsSelection");
    }
}

TEST_F(ControlTest, BackReturnsToTheLevelsButNotOnceALevelLoads) {
    open();
    tap("Canvas/BackBtn");
    EXPECT_EQ(scene(), "3.1LevelsSelection");
    store().setInt("currentLevel", 1);
    open();
    tap("Canvas/NextBtn");
    // Pressed while the level is loading, so it must be ignored: stored level 1 still arrives as
    // build index 6.
    backKey();
    step(3);
    EXPECT_EQ(scene(), "6Level2Cultivator");
}
