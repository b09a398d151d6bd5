/*
 * Calls the level HUD's handlers directly, by name or through the back key, and checks what they
 * do to time scale, listener volume, stored settings, panels, vehicle, ads and scene. Several
 * level names share one scene file, so a difference between them comes from the name alone.
 * Opening a level runs its first frame and drops the sounds already started, so later click counts
 * belong to the handler under test. Settings, volume and time scale outlive a scene load, which is
 * why the tables set them again before each case. A scene change takes effect on the next step.
 */
#include "game/level/hud/GamePlayUI.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/level/hud/HudTypes.hpp"
#include "game/level/rigs/RigFixture.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/vehicle/ChaseCamera.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using game::GamePlayUI;
using packages::ads::NetworkFormat;
using packages::vehicle::InputType;

namespace {

const std::filesystem::path sceneDir = std::filesystem::path(__FILE__).parent_path() / "scenes";

// A tiny positive scale instead of zero. The tests compare it exactly, so it has to equal the
// value the HUD sets.
constexpr float paused = 0.000001f;

// The rig fixture adds the object search by path and the step by seconds.
class GamePlayUITest : public rigtest::RigTest {
protected:
    GamePlayUITest() {
        // The types are registered before a scene that uses them is loaded.
        game::registerHudTypes();
        std::vector<engine::BuildEntry> list;
        for (const char* level : {"7Level3", "6Level2Horse", "12Level8Harvester"}) {
            list.push_back({level, sceneDir / "Hud.yaml"});
        }
        for (const char* screen : {"1MainMenu", "3.0CropSel", "3.1LevelsSelection"}) {
            list.push_back({screen, sceneDir / "Screen.yaml"});
        }
        engine.scenes().setBuildList(list);
        engine.settings().setString("Sounds", "SoundOn");
    }

    // Loads a level and runs its first frame.
    GamePlayUI& open(const char* scene = "7Level3") {
        EXPECT_TRUE(engine.scenes().loadSceneNow(scene));
        step();
        engine::AudioSystem::current().clearStarts();
        GamePlayUI* hud = GamePlayUI::instance.get();
        EXPECT_NE(hud, nullptr);
        // The reference belongs to the scene just loaded, so a test that opens another level takes
        // a new one.
        return *hud;
    }

    // Clicks played since the last call.
    int clicks() {
        // The qualified name reaches the inherited count; a plain call would recurse into this
        // function.
        int n = RigTest::clicks();
        engine::AudioSystem::current().clearStarts();
        return n;
    }
    // This is a running total, so tests note it beforehand and compare the difference.
    std::size_t interstitials() {
        return packages::ads::loadRequestCount(NetworkFormat::Interstitial);
    }
    void backKey() {
        // The key goes down and up before the frame runs, so one step sees a complete tap.
        engine.input().pressKey(engine::Key::Escape);
        engine.input().releaseKey(engine::Key::Escape);
        step();
    }
    float timeScale() { return engine.time().timeScale(); }
    int cash() { return engine.settings().getInt("v_Cash"); }
    packages::vehicle::Settings& driving() { return packages::vehicle::settings(); }
};

} // namespace

TEST_F(GamePlayUITest, StartSetsTheSoundButtonsTheEngineButtonsAndRunningTime) {
    // The stored word is matched with its case: "soundon" is neither choice, so the volume stays
    // as it was and both buttons stay shown. For the engine buttons, an ordinary level swaps the
    // on and off buttons and keeps the hand, while the horse level keeps those two as the scene
    // has them and hides the hand.
    struct Case {
        const char* scene;
        const char* sounds;
        std::optional<float> volume; // empty: as it was
        bool soundOnShown, soundOffShown;
        bool engineOn, engineOff, hand; // the scene has them false, true, true
    };
    for (Case c : {Case{"7Level3", "SoundOn", 1.0f, true, false, true, false, true},
                   Case{"7Level3", "SoundOff", 0.0f, false, true, true, false, true},
                   Case{"7Level3", "soundon", std::nullopt, true, true, true, false, true},
                   Case{"6Level2Horse", "SoundOn", 1.0f, true, false, false, true, false}}) {
        engine.settings().setString("Sounds", c.sounds);
        // Half volume is neither the on nor the off value, so an untouched volume can be told from
        // either.
        engine::AudioListener::setVolume(0.5f);
        // Time is held before the load, so the scale of 1 checked below must come from the level's
        // own start.
        engine.time().setTimeScale(paused);
        open(c.scene);
        EXPECT_EQ(engine::AudioListener::volume(), c.volume.value_or(0.5f)) << c.sounds;
        EXPECT_EQ(shown("Canvas/HUD/SoundOn"), c.soundOnShown) << c.sounds;
        EXPECT_EQ(shown("Canvas/HUD/SoundOff"), c.soundOffShown) << c.sounds;
        EXPECT_EQ(shown("Canvas/HUD/EngineOn"), c.engineOn) << c.scene;
        EXPECT_EQ(shown("Canvas/HUD/EngineOff"), c.engineOff) << c.scene;
        EXPECT_EQ(shown("Canvas/HUD/Hand"), c.hand) << c.scene;
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(GamePlayUI::instance.get(), object("Canvas").getComponent<GamePlayUI>());
        EXPECT_FLOAT_EQ(game::ButtonClick::instance->getComponent<engine::AudioSource>()->volume(),
                        0.05f);
    }
}

TEST_F(GamePlayUITest, TheStoredControlModeReachesTheVehicleHalfASecondAfterStart) {
    // An empty or lower-case mode matches nothing and leaves both flags as they were. Steering
    // gives no wheel in the horse level. The keyboard is chosen for the harvester level with
    // Buttons and Corn; the last row shows that Buttons and Corn are not enough in another level.
    struct Case {
        const char* scene;
        const char* mode;
        const char* crop;
        bool tilt, wheel;
        InputType input;
    };
    // Before each level the controller steers by wheel and tilt with the mobile controls, so an
    // unchanged setting shows.
    for (Case c : {Case{"7Level3", "Tilt", "Wheat", true, false, InputType::Mobile},
                   Case{"7Level3", "Steering", "Wheat", false, true, InputType::Mobile},
                   Case{"6Level2Horse", "Steering", "Wheat", false, false, InputType::Mobile},
                   Case{"7Level3", "Buttons", "Wheat", false, false, InputType::Mobile},
                   Case{"7Level3", "", "Wheat", true, true, InputType::Mobile},
                   Case{"7Level3", "tilt", "Wheat", true, true, InputType::Mobile},
                   Case{"12Level8Harvester", "Buttons", "Corn", false, false, InputType::Keyboard},
                   Case{"12Level8Harvester", "Tilt", "Wheat", true, false, InputType::Mobile},
                   Case{"7Level3", "Buttons", "Corn", false, false, InputType::Mobile}}) {
        engine.settings().setString("ControlMode", c.mode);
        engine.settings().setString("Crop", c.crop);
        driving() = {true, true, InputType::Mobile};
        open(c.scene);
        // The checks at 0.4 s and 0.6 s bracket the half-second delay.
        seconds(0.4f);
        EXPECT_TRUE(driving().tiltSteering && driving().wheelSteering) << "too early";
        seconds(0.2f);
        std::string what = std::string(c.scene) + " " + c.mode + " " + c.crop;
        EXPECT_EQ(driving().tiltSteering, c.tilt) << what;
        EXPECT_EQ(driving().wheelSteering, c.wheel) << what;
        EXPECT_EQ(driving().vehicleInputType, c.input) << what;
    }
}

TEST_F(GamePlayUITest, PauseAndResumeHoldTimeAndSoundAndSwapThePanel) {
    open();
    // The count is taken after opening, so requests made while the level loads are not charged to
    // the pause.
    std::size_t before = interstitials();
    GamePlayUI::instance->PauseFtn();
    EXPECT_EQ(interstitials(), before + 1);
    EXPECT_EQ(timeScale(), paused);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_FALSE(shown("Canvas/HUD"));
    EXPECT_EQ(clicks(), 1);

    // Resuming reads the stored choice again instead of restoring the volume from before the
    // pause. Anything other than "SoundOn", the empty string included, resumes in silence.
    struct Case {
        const char* sounds;
        float volume;
    };
    for (Case c : {Case{"SoundOn", 1}, Case{"SoundOff", 0}, Case{"", 0}}) {
        engine.settings().setString("Sounds", c.sounds);
        GamePlayUI::instance->PauseFtn();
        // Takes the pause's click out of the count, so that the check below sees the resume's
        // alone.
        clicks();
        GamePlayUI::instance->ResumeFtn();
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(engine::AudioListener::volume(), c.volume) << c.sounds;
        EXPECT_FALSE(shown("Canvas/Pause"));
        EXPECT_TRUE(shown("Canvas/HUD"));
        EXPECT_EQ(clicks(), 1);
    }
}

TEST_F(GamePlayUITest, TheBackKeyPausesResumesOrLeavesAnEndedLevelAlone) {
    // Neither the HUD nor the time scale is enough to tell the states apart. After a failure the
    // HUD is shown but time is held; in a station dialog the HUD is hidden but time runs. The back
    // key must do nothing in both.
    struct Case {
        const char* state;
        bool pauseAfter, hudAfter;
        float timeScaleAfter;
    };
    for (Case c : {Case{"running", true, false, paused}, Case{"paused", false, true, 1},
                   Case{"completed", false, false, paused}, Case{"failed", false, true, paused},
                   Case{"station dialog", false, false, 1},
                   // A failure under the pause panel must not be resumed into play.
                   Case{"failed while paused", true, false, paused}}) {
        GamePlayUI& hud = open();
        std::string state = c.state;
        if (state == "paused") {
            hud.PauseFtn();
        } else if (state == "completed") {
            hud.LevelCompleteFtn();
        } else if (state == "failed") {
            hud.LevelFailFtn();
        } else if (state == "failed while paused") {
            hud.PauseFtn();
            hud.LevelFailFtn();
        } else if (state == "station dialog") {
            object("Canvas/HUD").setActive(false);
        }
        // Read after the state is set up, since completing the level has already paid by then; the
        // back key must not pay again.
        int cashBefore = cash();
        backKey();
        EXPECT_EQ(shown("Canvas/Pause"), c.pauseAfter) << c.state;
        EXPECT_EQ(shown("Canvas/HUD"), c.hudAfter) << c.state;
        EXPECT_EQ(timeScale(), c.timeScaleAfter) << c.state;
        EXPECT_EQ(cash(), cashBefore) << c.state;
    }
}

TEST_F(GamePlayUITest, CompletionPaysTheRewardAndRaisesTheCropsCounter) {
    // The counter rises by one only if the finished level equals it, and it stops at 8: counter 7
    // with level 7 becomes 8, while counter 5 with level 2 stays 5. Corn opens only if the counter
    // was already 8 before the completion, so the step from 7 to 8 does not open it yet.
    struct Case {
        const char* crop;
        int counter;
        int currentLevel;
        int counterAfter;
        bool cornUnlocked;
    };
    for (Case c : {Case{"Wheat", 7, 7, 8, false}, // level 8 with the counter at 7
                   Case{"Wheat", 8, 8, 8, true},  // level 9 with the counter at 8
                   Case{"Wheat", 5, 2, 5, false}, // an older level pays only
                   Case{"Corn", 8, 3, 8, true},   // every level of the crop open
                   Case{"Corn", 0, 0, 1, false},  // the first level of a crop
                   Case{"", 2, 2, 3, false}}) {   // no crop: the bare counter key
        // Keys from the previous case would break the check further down that the other crop's
        // counter was never created.
        engine.settings().deleteAll();
        engine.settings().setString("Crop", c.crop);
        engine.settings().setInt(std::string("UnlockLevels") + c.crop, c.counter);
        engine.settings().setInt("currentLevel", c.currentLevel);
        engine.settings().setInt("v_Cash", 300);
        GamePlayUI& hud = open();
        std::size_t before = interstitials();
        hud.LevelCompleteFtn();
        std::string what = std::string(c.crop) + " " + std::to_string(c.counter);
        EXPECT_EQ(interstitials(), before + 1);
        EXPECT_EQ(timeScale(), paused);
        EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
        EXPECT_TRUE(shown("Canvas/Complete"));
        EXPECT_FALSE(shown("Canvas/HUD"));
        // The 300 set above plus the scene's reward of 1500.
        EXPECT_EQ(cash(), 1800) << what;
        EXPECT_EQ(engine.settings().getInt(std::string("UnlockLevels") + c.crop), c.counterAfter)
            << what;
        EXPECT_EQ(engine.settings().getString("unLockCorn") == "true", c.cornUnlocked) << what;
        const char* other =
            std::string(c.crop) == "Corn" ? "UnlockLevelsWheat" : "UnlockLevelsCorn";
        EXPECT_FALSE(engine.settings().hasKey(other)) << what;
        EXPECT_EQ(clicks(), 0);
        // A frame runs to show that completing the level does not queue a scene change by itself.
        step();
        EXPECT_EQ(engine.scenes().activeSceneName(), "7Level3");
    }
}

TEST_F(GamePlayUITest, ASecondCompletionPaysAgainAndUnlocksFromTheRaisedCounter) {
    engine.settings().setString("Crop", "Wheat");
    engine.settings().setInt("UnlockLevelsWheat", 7);
    engine.settings().setInt("currentLevel", 7);
    GamePlayUI& hud = open();
    hud.LevelCompleteFtn();
    // The first call raises the counter from 7 to 8; this one finds it at 8 and opens corn. Each
    // pays 1500, which makes the 3000 below.
    hud.LevelCompleteFtn();
    EXPECT_EQ(cash(), 3000);
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 8);
    EXPECT_EQ(engine.settings().getString("unLockCorn"), "true");
}

TEST_F(GamePlayUITest, ARewardThatIsNoWholeNumberStopsAfterThePanel) {
    // Surrounding white space and a sign are accepted, but a separator, a fraction or trailing
    // words are not. 2147483648 is one more than a 32-bit int can hold, so it is refused as well.
    struct Case {
        const char* reward;
        std::optional<int> paid;
    };
    for (Case c :
         {Case{" 1500\n", 1500}, Case{"+20", 20}, Case{"-100", -100}, Case{"", {}},
          Case{"1,500", {}}, Case{"1500 coins", {}}, Case{"2147483648", {}}, Case{"15.0", {}}}) {
        engine.settings().deleteAll();
        engine.settings().setString("Crop", "Wheat");
        engine.settings().setInt("v_Cash", 1000);
        GamePlayUI& hud = open();
        object("Canvas/Complete/Reward").getComponent<engine::ui::Text>()->text = c.reward;
        // Opened after the level has loaded, so only the completion's messages are counted.
        engine::LogCapture log;
        hud.LevelCompleteFtn();
        EXPECT_TRUE(shown("Canvas/Complete")) << c.reward;
        EXPECT_EQ(timeScale(), paused) << c.reward;
        EXPECT_EQ(cash(), 1000 + c.paid.value_or(0)) << c.reward;
        // With no level stored, both the level and the counter read 0, so a paid completion raises
        // the counter to 1. An unreadable reward stops before this step as well as before the
        // payment.
        EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), c.paid ? 1 : 0) << c.reward;
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.paid ? 0 : 1) << c.reward;
    }
}

TEST_F(GamePlayUITest, FailurePausesUnderTheShownHudWithoutAnAdOrClick) {
    GamePlayUI& hud = open();
    std::size_t before = interstitials();
    hud.LevelFailFtn();
    EXPECT_EQ(interstitials(), before);
    EXPECT_EQ(timeScale(), paused);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(shown("Canvas/Fail"));
    // Unlike completion, a failure leaves the HUD visible, so a visible HUD does not mean that the
    // level is running.
    EXPECT_TRUE(shown("Canvas/HUD"));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(GamePlayUITest, TheEndPanelButtonsLeaveTheScene) {
    // NextFtn chooses by the stored level: 7 returns to the level selection, while 8, the last of
    // a crop, goes to the crop selection.
    struct Case {
        const char* handler;
        int currentLevel;
        const char* scene;
    };
    for (Case c : {Case{"RestartFtn", 0, "7Level3"}, Case{"NextFtn", 7, "3.1LevelsSelection"},
                   Case{"NextFtn", 8, "3.0CropSel"}, Case{"MenuFtn", 0, "1MainMenu"}}) {
        engine.settings().setInt("currentLevel", c.currentLevel);
        GamePlayUI& hud = open();
        // Completing first holds time and mutes the sound, so the checks after the load can tell
        // whether the new scene resets them.
        hud.LevelCompleteFtn();
        ASSERT_TRUE(engine::invokeByName(hud, c.handler));
        EXPECT_EQ(clicks(), 1) << c.handler;
        EXPECT_EQ(engine.scenes().activeSceneName(), "7Level3") << "the load waits for the frame";
        step();
        EXPECT_EQ(engine.scenes().activeSceneName(), c.scene) << c.handler;
        // Time stays held until the next scene's own start sets it: a reloaded level does.
        EXPECT_EQ(timeScale(), paused) << c.handler;
        step();
        // One side is a std::string, so the names are compared by content and not by pointer.
        bool level = c.scene == std::string("7Level3");
        EXPECT_EQ(timeScale(), level ? 1.0f : paused) << c.handler;
        EXPECT_EQ(engine::AudioListener::volume(), level ? 1.0f : 0.0f) << c.handler;
    }
}

TEST_F(GamePlayUITest, RateUsOpensThisAppsStorePage) {
    open().RateUsFtn();
    ASSERT_FALSE(packages::platform::openedUrls().empty());
    EXPECT_EQ(packages::platform::openedUrls().back(),
              "https://store.quillmoor.example/apps/details?id=com.quillmoor.plowday");
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GamePlayUITest, TheSoundButtonsStoreTheChoiceAndSwapThemselves) {
    GamePlayUI& hud = open();
    // The handlers are named after the button pressed, not the result: pressing the sound-on
    // button turns the sound off and stores "SoundOff".
    hud.soundOnFtn();
    EXPECT_EQ(engine.settings().getString("Sounds"), "SoundOff");
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(shown("Canvas/HUD/SoundOn"));
    EXPECT_TRUE(shown("Canvas/HUD/SoundOff"));
    hud.soundOffFtn();
    EXPECT_EQ(engine.settings().getString("Sounds"), "SoundOn");
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(shown("Canvas/HUD/SoundOn"));
    EXPECT_FALSE(shown("Canvas/HUD/SoundOff"));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(GamePlayUITest, TheEngineButtonsStopOnlyARunningEngine) {
    GamePlayUI& hud = open();
    auto* vehicle = packages::vehicle::current();
    ASSERT_EQ(vehicle, object("Tractor").getComponent<packages::vehicle::Vehicle>());

    // A press that does nothing also plays no click, so the zero count confirms that it was
    // ignored.
    hud.EngineOff(); // already off
    EXPECT_TRUE(shown("Canvas/HUD/EngineOn"));
    EXPECT_EQ(clicks(), 0);

    hud.EngineOn();
    EXPECT_TRUE(vehicle->engineStarting());
    EXPECT_TRUE(shown("Canvas/HUD/EngineOff"));
    EXPECT_FALSE(shown("Canvas/HUD/EngineOn"));
    // The hand goes at the first start and does not come back when the engine is stopped later.
    EXPECT_FALSE(shown("Canvas/HUD/Hand"));
    EXPECT_EQ(clicks(), 1);

    seconds(0.5f);
    hud.EngineOff(); // still starting
    EXPECT_TRUE(shown("Canvas/HUD/EngineOff"));
    EXPECT_EQ(clicks(), 0);

    // Together with the half second above this makes 1.1 s, by which time the engine has finished
    // starting and can be stopped.
    seconds(0.6f);
    ASSERT_TRUE(vehicle->engineRunning());
    hud.EngineOff();
    EXPECT_FALSE(vehicle->engineRunning());
    EXPECT_FALSE(shown("Canvas/HUD/EngineOff"));
    EXPECT_TRUE(shown("Canvas/HUD/EngineOn"));
    EXPECT_FALSE(shown("Canvas/HUD/Hand"));
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GamePlayUITest, TheHeadlightButtonCyclesWithoutAClick) {
    GamePlayUI& hud = open();
    // The order is on, high beam, off. After each press one button is shown, the one for the next
    // step of the cycle.
    auto states = [&] {
        return std::vector<bool>{shown("Canvas/HUD/LightOn"), shown("Canvas/HUD/LightHigh"),
                                 shown("Canvas/HUD/LightOff")};
    };
    hud.headLightOnFtn();
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    hud.headLightHighBeamFtn();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    hud.headLightOffFtn();
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(GamePlayUITest, TheControlButtonsCycleTheModesAndStoreThem) {
    // The ordinary cycle runs Tilt, Steering, Buttons and back to Tilt; if both flags are set,
    // tilt counts and Steering follows. The horse cycle switches between Tilt and Buttons, and
    // with the wheel active it changes and stores nothing, though the click still plays.
    struct Case {
        const char* handler;
        bool tilt, wheel;
        bool tiltAfter, wheelAfter;
        const char* stored; // "-": unchanged
    };
    for (Case c : {Case{"ChangeControlFtn", true, false, false, true, "Steering"},
                   Case{"ChangeControlFtn", true, true, false, true, "Steering"},
                   Case{"ChangeControlFtn", false, true, false, false, "Buttons"},
                   Case{"ChangeControlFtn", false, false, true, false, "Tilt"},
                   Case{"ChangeHorseControlFtn", true, false, false, false, "Buttons"},
                   Case{"ChangeHorseControlFtn", false, false, true, false, "Tilt"},
                   Case{"ChangeHorseControlFtn", false, true, false, true, "-"}}) {
        GamePlayUI& hud = open();
        // Waits past the delayed step that applies the stored mode half a second after start;
        // otherwise it could overwrite the flags set below.
        seconds(0.6f);
        engine.settings().setString("ControlMode", "-");
        driving().tiltSteering = c.tilt;
        driving().wheelSteering = c.wheel;
        ASSERT_TRUE(engine::invokeByName(hud, c.handler));
        std::string what =
            std::string(c.handler) + " " + std::to_string(c.tilt) + std::to_string(c.wheel);
        EXPECT_EQ(driving().tiltSteering, c.tiltAfter) << what;
        EXPECT_EQ(driving().wheelSteering, c.wheelAfter) << what;
        EXPECT_EQ(engine.settings().getString("ControlMode"), c.stored) << what;
        EXPECT_EQ(clicks(), 1) << what;
    }
}

TEST_F(GamePlayUITest, AddCashPaysByLevel) {
    GamePlayUI& hud = open();
    // Levels 1 to 9 pay 500 plus 500 for each level, so level 5 pays 3000. A level outside that
    // range pays a flat 2000.
    struct Case {
        int level;
        int paid;
    };
    for (Case c : {Case{1, 1000}, Case{2, 1500}, Case{5, 3000}, Case{9, 5000}, Case{0, 2000},
                   Case{10, 2000}, Case{-3, 2000}}) {
        engine.settings().setInt("v_Cash", 100);
        hud.AddCash(c.level);
        EXPECT_EQ(cash(), 100 + c.paid) << c.level;
    }
    // Only 647 below the largest int, so adding 5000 would overflow; the sum is capped at that
    // maximum instead.
    engine.settings().setInt("v_Cash", 2147483000);
    hud.AddCash(9);
    EXPECT_EQ(cash(), 2147483647) << "a full purse stays full";
    EXPECT_EQ(clicks(), 0);
}

TEST_F(GamePlayUITest, TheCoinLabelFollowsTheStoreEveryFrame) {
    open();
    // The amount is written straight to the settings, without telling the HUD, so the label can be
    // right only if it is read again each frame.
    engine.settings().setInt("v_Cash", 12345);
    step();
    EXPECT_EQ(object("Canvas/HUD/Cash").getComponent<engine::ui::Text>()->text, "12345");
}

TEST_F(GamePlayUITest, BrakeFreezesAndDetachPullsTheCameraBack) {
    GamePlayUI& hud = open();
    hud.brakeTractor();
    EXPECT_TRUE(packages::vehicle::current()->frozen());
    EXPECT_EQ(clicks(), 0);

    // Opened after the brake, so the single warning counted below comes from the detach.
    engine::LogCapture log; // no towing rig in this level: a warning, the rest still happens
    hud.detachBtnFtn();
    auto* camera = object("Camera").getComponent<packages::vehicle::ChaseCamera>();
    EXPECT_EQ(camera->distance, 7.0f);
    EXPECT_EQ(camera->height, 4.0f);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GamePlayUITest, AHudWithNothingWiredLogsItsGapsAndStillHoldsTheGame) {
    engine::LogCapture log;
    load("objects:\n  - name: Canvas\n    components: [{type: GamePlayUI}]\n");
    step();
    GamePlayUI& hud = *GamePlayUI::instance.get();
    // ResumeFtn sets time running again, so it comes before the failure and completion handlers,
    // which hold it. The true result only says that the handler was found; the gaps show up in the
    // log.
    for (const char* handler : {"PauseFtn", "ResumeFtn", "LevelFailFtn", "soundOnFtn", "EngineOn",
                                "headLightOnFtn", "detachBtnFtn", "LevelCompleteFtn"}) {
        EXPECT_TRUE(engine::invokeByName(hud, handler)) << handler;
    }
    step();
    EXPECT_EQ(timeScale(), paused) << "the completion still holds the game";
    EXPECT_EQ(cash(), 0) << "no reward text, no pay";
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "PausePanel names no object"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "rewardCashText"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, "no interstitial"));
}

TEST_F(GamePlayUITest, DetachReleasesTheActiveTowingRigsImplement) {
    // The HUD has no reference to the implement. It must find the rig's backBodyDetach, whose
    // joint field leads to the object with the ConfigurableJoint. Gravity is off because the scene
    // has no ground to hold the bodies.
    load(R"(
objects:
  - name: Canvas
    components: [{type: GamePlayUI}]
  - name: Rig
    components:
      - {type: Rigidbody, fields: {useGravity: false}}
      - {type: backBodyDetach, fields: {joint: Implement}}
  - name: Implement
    components:
      - {type: Rigidbody, fields: {useGravity: false}}
      - {type: ConfigurableJoint, fields: {connectedBody: Rig}}
)");
    step();
    GamePlayUI::instance->detachBtnFtn();
    // A released joint stays on its object; only its connection to the rig is cleared.
    EXPECT_EQ(object("Implement").getComponent<engine::ConfigurableJoint>()->connectedBody,
              nullptr);
}
