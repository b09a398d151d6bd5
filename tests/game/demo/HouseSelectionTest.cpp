/*
 * Checks selecting houses with the mouse: the tint, the picture, the click sound and the errors
 * logged when something is missing. HouseSelection works in the full demo scene, while DemoChecks
 * loads a scene with almost nothing in it to see that start-up reports each gap and carries on.
 * Log capture and the count of debug breaks have to begin before a scene loads, or its start-up
 * messages would be missed.
 */
#include "DemoFixture.hpp"

using demotest::DemoTest;
using demotest::green;
using engine::LogLevel;

namespace {

class HouseSelection : public DemoTest {
protected:
    HouseSelection() {
        log.emplace();
        // The counter runs on across tests, so only the difference from this value means anything.
        breaksBefore = engine::log::debugBreakRequests();
        open();
    }
    std::optional<engine::LogCapture> log;
    int breaksBefore = 0;
};

TEST_F(HouseSelection, ALeftClickSelectsTheHouseUnderThePointerAndARightClickClearsIt) {
    EXPECT_FALSE(picture().activeSelf());
    // Drops the sounds started so far, so that clicks() counts from here.
    engine::AudioSystem::current().clearStarts();
    clickHouse("BlueVilla");
    EXPECT_TRUE(selected("BlueVilla"));
    EXPECT_EQ(colour("BlueVilla"), green);
    EXPECT_TRUE(picture().activeSelf());
    // Compares addresses, so the image must show the very texture that the asset store hands out.
    EXPECT_EQ(pictureShown(), engine.assets().get<engine::Texture>("demoHousePicture1").get());
    EXPECT_EQ(clicks(), 1);

    clickHouse("MillHouse");
    EXPECT_FALSE(selected("BlueVilla"));
    EXPECT_EQ(colour("BlueVilla"), ownColour("BlueVilla"));
    EXPECT_TRUE(selected("MillHouse"));
    EXPECT_EQ(colour("MillHouse"), green);
    EXPECT_EQ(pictureShown(), engine.assets().get<engine::Texture>("demoHousePicture2").get());
    // Tinting one house never tints another of the same material.
    EXPECT_NE(ownColour("MillHouse"), green);

    // Clicking the selected house again keeps it selected; it does not toggle.
    clickHouse("MillHouse");
    EXPECT_TRUE(selected("MillHouse"));

    click(DemoTest::middle, 1);
    EXPECT_FALSE(selected("MillHouse"));
    EXPECT_EQ(colour("MillHouse"), ownColour("MillHouse"));
    EXPECT_FALSE(picture().activeSelf());
    EXPECT_EQ(pictureShown(), nullptr);

    // A right click with nothing selected changes nothing; a left click selects again.
    click(DemoTest::middle, 1);
    clickHouse("MillHouse");
    EXPECT_TRUE(selected("MillHouse"));
    // Four left clicks, one on BlueVilla and three on MillHouse. The two right clicks make no
    // sound.
    EXPECT_EQ(clicks(), 4);
}

TEST_F(HouseSelection, AClickOnTheGroundClearsTheSelectionWithAClick) {
    clickHouse("RoseCottage");
    engine::AudioSystem::current().clearStarts();
    click({640, 60});
    EXPECT_FALSE(selected("RoseCottage"));
    EXPECT_FALSE(picture().activeSelf());
    EXPECT_EQ(clicks(), 1);
}

TEST_F(HouseSelection, AHouseWithoutAPictureIsSelectedAndNamedInAnError) {
    // Selecting a house that has a picture first gives the next click something to clear;
    // otherwise the null sprite below would prove nothing.
    clickHouse("StoneFarm");
    log->clear();
    clickHouse("PlumBarn");
    EXPECT_TRUE(selected("PlumBarn"));
    EXPECT_EQ(colour("PlumBarn"), green);
    EXPECT_TRUE(log->contains(LogLevel::Error,
                              "GUI image is not assigned to this particular instance: PlumBarn"));
    // The previous house's picture was cleared in the same click.
    EXPECT_TRUE(picture().activeSelf());
    EXPECT_EQ(pictureShown(), nullptr);
}

TEST_F(HouseSelection, EveryStartReportsTheMissingBlurEffectOnly) {
    // Counts all errors since before the scene was opened, so any new start-up error fails here,
    // even one with a different text.
    EXPECT_EQ(log->count(LogLevel::Error), 1);
    EXPECT_TRUE(log->contains(
        LogLevel::Error,
        "Optimized Blur effect missing from Main Camera - RequiredComponents class breaks "
        "execution"));
    EXPECT_EQ(engine::log::debugBreakRequests() - breaksBefore, 1);
}

// Derives from GameTest directly, so the demo scene is not opened and the test supplies its own.
class DemoChecks : public testsupport::GameTest {};

TEST_F(DemoChecks, MissingSceneObjectsAreReportedAndStartGoesOn) {
    engine::LogCapture log;
    int breaksBefore = engine::log::debugBreakRequests();
    // Only the scripts are present: no camera, canvas, light or sound clip, so each lookup at
    // start fails in turn.
    load("objects:\n"
         "  - name: SceneManager\n"
         "    components:\n"
         "      - type: Informer\n"
         "  - name: DemoUI\n"
         "    components:\n"
         "      - type: Interface\n"
         "      - type: Interaction\n");
    step();
    for (const char* error :
         {"Optimized Blur effect missing from Main Camera - RequiredComponents class breaks "
          "execution",
          "Canvas gameobject not in scene or deactivated. RequiredComponents class breaks "
          "execution",
          "houseImage (Canvas child) gameobject not in scene or deactivated. RequiredComponents "
          "class breaks execution",
          "Main Camera not in scene or deactivated. RequiredComponents class breaks execution",
          "Click sound clip not assigned to Informer class in Inspector!",
          "Directional Light gameobject not found in scene! Interaction class breaks execution",
          "Toggle gameobject (Canvas child) not in scene or deactivated. RequiredComponents class "
          "breaks execution",
          "Toggle 1 gameobject (Canvas child) not in scene or deactivated. RequiredComponents "
          "class breaks execution"}) {
        EXPECT_TRUE(log.contains(LogLevel::Error, error)) << error;
    }
    EXPECT_TRUE(log.contains(LogLevel::Info,
                             "<color=white>Audiosource component wasn't found on SceneManager "
                             "gameObject, component added runtime</color>"));
    EXPECT_TRUE(object("SceneManager").getComponent<engine::AudioSource>());
    // One fewer than the eight errors above: seven of those texts say that execution breaks, and
    // the one about the click sound does not.
    EXPECT_EQ(engine::log::debugBreakRequests() - breaksBefore, 7);
    // Without its objects the demo goes on: a click does nothing.
    engine.input().pressMouse(0);
    // Both buttons go down in the same frame, so selecting and clearing are both tried without a
    // camera or houses. Getting through the three frames is the whole check.
    engine.input().pressMouse(1);
    step(3);
}

} // namespace
