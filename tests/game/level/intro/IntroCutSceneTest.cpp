/*
 * Plays a level's opening cut scene against the clock and checks what it switches on, what it
 * hides and when. The chain in camSetting1Level is a row of delayed calls: it drives the fade, the
 * farmer's pace, the gliding and following cameras, and at last the handover to a tractor or horse
 * rig with a dialog. The scene name and the stored crop choose the variant, and a skip cuts the
 * chain short. Most tests open a scene with play, run to a moment with until, and compare the
 * one-line summary from state and the waiting calls from pending.
 */
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Transform.hpp"
#include "game/level/intro/CameraFollow.hpp"
#include "game/level/intro/IntroTypes.hpp"
#include "game/level/intro/camFly.hpp"
#include "game/level/intro/camSetting1Level.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/waypoints/WaypointMover.hpp"
#include "support/GameFixture.hpp"
#include "support/TempFolder.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using game::camFly;
using game::camSetting1Level;

namespace {

// Only the substrings "Harvester" and "Horse" of a scene's name matter to the intro.
constexpr const char* plainLevel = "5Level1Cultivate";
// The handover brings the horse rig here, and the dialog comes without the hand pointer.
constexpr const char* horseLevel = "8Level4Horse";
// With Corn stored the intro ends at 6 s without a rig; with Wheat it runs the plain chain; with
// another crop it stops after the first fade out.
constexpr const char* harvesterLevel = "12Level8Harvester";

// A level with the intro, its partners, both first rigs (hidden) and both crops' scenery. The
// farmer walks a long straight path; the intro camera glides toward Pos1.
constexpr const char* introLevel = R"(
objects:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - name: FadeImage
        components:
          - type: Image
            fields: { color: [0, 0, 0, 0], raycastTarget: false }
      - name: SkipBtn
      - name: Dialog
        active: false
      - name: HandPointer
        active: false
      - name: DrivingUI
  - name: Fade
    components:
      - type: fadeInOut
        fields: { FadeImage: Canvas/FadeImage }
  - name: Click
    components:
      - type: AudioSource
      - type: ButtonClick
        fields: { clickSound: click }
  - name: Level
    components:
      - type: GameController
        fields:
          drivingUI: Canvas/DrivingUI
          Tractor: Tractor
          TractorCam: TractorCam
          TractorDriver: TractorDriver
          horseDriver: HorseDriver
          horseCam: HorseCam
      - type: CropManager
        fields: { cornObjs: [Corn], wheatObjs: [Wheat] }
      - type: camSetting1Level
        fields:
          farmer: Farmer
          CutSceneCam: CutSceneCam
          skipBtn: Canvas/SkipBtn
          gotPetrolDlg: Canvas/Dialog
          handPointer: Canvas/HandPointer
          newSpeed: 0.5
  - { name: Tractor, active: false }
  - { name: TractorCam, active: false }
  - { name: TractorDriver, active: false }
  - { name: HorseDriver, active: false }
  - { name: HorseCam, active: false }
  - { name: Corn, active: false }
  - { name: Wheat }
  - name: IntroCam
    position: [0, 10, 0]
    components:
      - type: camFly
        fields: { tempPos: GlideTarget, pos1: Pos1 }
  - name: GlideTarget
  - name: Pos1
    position: [0, 10, 100]
  - name: Path
    children:
      - { name: A, position: [0, 0, 0] }
      - { name: B, position: [0, 0, 1000] }
  - name: Farmer
    components:
      - type: WaypointMover
        fields: { points: [Path/A, Path/B], speed: 1, startOnAwake: true }
  - name: CutSceneCam
    components:
      - type: CameraFollow
        enabled: false
        fields: { target: Farmer, offset: [0, 2, -5] }
)";

} // namespace

class IntroTest : public testsupport::GameTest {
protected:
    // The component types must be registered before a scene that names them is loaded.
    IntroTest() { game::registerIntroTypes(); }

    // Opens the intro level under that scene name with that stored crop (none: the key stays
    // missing) and runs its first frame.
    void play(const char* scene, std::optional<std::string> crop = std::nullopt) {
        testsupport::writeBytes(folder.path / "Intro.yaml", introLevel);
        engine.scenes().setBuildList({{scene, folder.path / "Intro.yaml"}});
        if (crop) {
            // Stored before the load, so that the level finds the crop whenever it reads it. A
            // value stays in the settings for later calls of play within the same test.
            engine.settings().setString("Crop", *crop);
        }
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene));
        step();
        intro = object("Level").getComponent<camSetting1Level>();
        ASSERT_NE(intro, nullptr);
        // Drops the sounds started so far, so that clicks counts from this point, also when a test
        // plays several levels in a row.
        engine::AudioSystem::current().clearStarts();
    }

    // Everything the intro drives, in one line.
    std::string state() {
        // Needs a live fadeInOut and a live camFly, as both instances are used without a check. A
        // test that clears one of them cannot call this.
        auto* fade = game::fadeInOut::instance.get();
        // Fading out wins if both flags are set, and likewise the tractor wins over the horse
        // below.
        std::string f = fade->fadeout ? "out" : (fade->fadein ? "in" : "none");
        std::string rig = shown("Tractor") ? "tractor" : shown("HorseDriver") ? "horse" : "none";
        auto* mover = object("Farmer").getComponent<packages::waypoints::WaypointMover>();
        auto* follow = object("CutSceneCam").getComponent<game::CameraFollow>();
        auto flag = [](bool b) { return b ? "1" : "0"; };
        // The order of the parts matters: the skip test compares everything from "follow=" to the
        // end as one piece. The speed is cut to three characters, so 0.500000 becomes 0.5.
        return "fade=" + f + " rig=" + rig + " farmer=" + flag(shown("Farmer")) +
               " cam=" + flag(shown("CutSceneCam")) + " skip=" + flag(shown("Canvas/SkipBtn")) +
               " dlg=" + flag(shown("Canvas/Dialog")) +
               " hand=" + flag(shown("Canvas/HandPointer")) + " follow=" + flag(follow->enabled()) +
               " glide=" + flag(camFly::instance->camFollow) +
               " speed=" + std::to_string(mover->speed).substr(0, 3);
    }

    // The calls still waiting on the intro.
    std::vector<std::string> pending() {
        std::vector<std::string> out;
        // The result follows the order of this list, not the order in which the calls are due. A
        // delayed call that is missing here would go unnoticed by the checks for an empty result.
        for (const char* m : {"changeCamTarget", "SpeedChanger", "activeSF", "callFadeout",
                              "ControllerActive", "activeInstPanel"}) {
            if (intro->isInvoking(m)) {
                out.emplace_back(m);
            }
        }
        return out;
    }

    engine::LogCapture log;
    testsupport::TempFolder folder{"intro"};
    camSetting1Level* intro = nullptr;
};

namespace {

struct Level {
    const char* scene;
    std::optional<std::string> crop;
};

// Gives the test framework a readable text for a failing parameter, with "(none)" where no crop is
// stored.
void PrintTo(const Level& level, std::ostream* os) {
    *os << level.scene << " with crop " << level.crop.value_or("(none)");
}

} // namespace

// The same expectations run for each of the three levels; the horse level's differences are worked
// out inside the tests.
class IntroChainTest : public IntroTest, public ::testing::WithParamInterface<Level> {};

// A harvester scene with wheat runs the plain chain too.
INSTANTIATE_TEST_SUITE_P(Levels, IntroChainTest,
                         ::testing::Values(Level{plainLevel, std::nullopt},
                                           Level{horseLevel, "Corn"},
                                           Level{harvesterLevel, "Wheat"}));

TEST_P(IntroChainTest, WithoutSkipTheChainFadesAndHandsOverOnTime) {
    struct Step {
        double at;
        std::string expected; // in the horse level: the horse rig and no hand pointer from 12 s
    };
    // The moments lie 0.1 s on either side of each change. The screen fades out at 5 s; the glide
    // stops and the pace drops to newSpeed at 6 s; the fade in, the follow camera and pace 2 come
    // at 8 s. The second fade out comes at 10 s, the handover at 12 s and the dialog at 13 s. The
    // row at 30 s shows that nothing comes after that.
    const std::vector<Step> steps{
        {4.9, "fade=none rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=0 glide=1 speed=1.0"},
        {5.1, "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=0 glide=1 speed=1.0"},
        {5.9, "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=0 glide=1 speed=1.0"},
        {6.1, "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=0 glide=0 speed=0.5"},
        {7.9, "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=0 glide=0 speed=0.5"},
        {8.1, "fade=in rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=1 glide=0 speed=2.0"},
        {9.9, "fade=in rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=1 glide=0 speed=2.0"},
        {10.1, "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=1 glide=0 speed=2.0"},
        {11.9, "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=1 glide=0 speed=2.0"},
        {12.1, "fade=in rig=tractor farmer=0 cam=0 skip=0 dlg=0 hand=0 follow=1 glide=0 speed=2.0"},
        {12.9, "fade=in rig=tractor farmer=0 cam=0 skip=0 dlg=0 hand=0 follow=1 glide=0 speed=2.0"},
        {13.1, "fade=in rig=tractor farmer=0 cam=0 skip=0 dlg=1 hand=1 follow=1 glide=0 speed=2.0"},
        {30, "fade=in rig=tractor farmer=0 cam=0 skip=0 dlg=1 hand=1 follow=1 glide=0 speed=2.0"},
    };
    play(GetParam().scene, GetParam().crop);
    bool horse = std::string(GetParam().scene) == horseLevel;
    for (const Step& s : steps) {
        // Plain game time is enough here, as the test plays one level; tests that load several
        // measure from a start time.
        until(s.at);
        std::string expected = s.expected;
        if (horse && s.at > 12) {
            // 11 is the length of "rig=tractor" and 6 below that of "hand=1". Both must match the
            // searched text, or the rest of the line would be damaged.
            expected.replace(expected.find("rig=tractor"), 11, "rig=horse");
            // The rows at 12.1 s and 12.9 s have no pointer yet, so the search may find nothing
            // there.
            if (auto hand = expected.find("hand=1"); hand != std::string::npos) {
                expected.replace(hand, 6, "hand=0");
            }
        }
        EXPECT_EQ(state(), expected) << "at " << s.at << " s";
    }
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    // The chain itself makes no sound, so the one click counted below belongs to the dialog's
    // button.
    EXPECT_EQ(clicks(), 0);
    intro->gotitBtnFtn();
    EXPECT_FALSE(shown("Canvas/Dialog"));
    EXPECT_EQ(clicks(), 1);
}

TEST_P(IntroChainTest, ASkipInAnyPhaseHandsOverAtOnceAndOnlyThePanelCallFollows) {
    struct Case {
        double at;
        const char* phase;
        bool glides; // the glide stops at 6 s, not at a skip
    };
    // One skip for each wait of the chain before the handover, so that each of its delayed calls
    // is once the next one due.
    const std::vector<Case> cases{
        {2, "before any fade", true},
        {5.5, "faded out, waiting for 6 s", true},
        {7, "new pace, waiting for 8 s", false},
        {9, "faded in, waiting for 10 s", false},
        {11, "faded out, waiting for 12 s", false},
    };
    bool horse = std::string(GetParam().scene) == horseLevel;
    std::string rig = horse ? "rig=horse" : "rig=tractor";
    std::string hand = horse ? "hand=0" : "hand=1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        play(GetParam().scene, GetParam().crop);
        // Game time runs on from one loaded level to the next, so each round measures from its own
        // start.
        double t0 = engine.time().time();
        until(t0 + c.at);
        std::string before = state();
        intro->skippedFtn();
        EXPECT_TRUE(intro->isClickSkip);
        EXPECT_EQ(clicks(), 1);
        // The skip has to cancel the rest of the chain. The panel call is the one left, due a
        // second later.
        EXPECT_EQ(pending(), std::vector<std::string>{"activeInstPanel"});
        std::string after = state();
        // The dialog is already open right after the skip, before the panel call has run.
        EXPECT_NE(after.find("fade=in " + rig + " farmer=0 cam=0 skip=0 dlg=1 " + hand),
                  std::string::npos)
            << after;
        EXPECT_EQ(after.find("glide=1") != std::string::npos, c.glides) << after;
        // The walking pace and the follow camera are left as the skip found them.
        EXPECT_EQ(after.substr(after.find("follow=")), before.substr(before.find("follow=")));

        // The player closes the dialog before the panel call; it stays closed.
        until(t0 + c.at + 0.5);
        // Halfway between the skip and the panel call, which is due 1 s after the skip. A panel
        // call that opened the dialog again would show up at 1.1 s.
        intro->gotitBtnFtn();
        until(t0 + c.at + 1.1);
        EXPECT_FALSE(shown("Canvas/Dialog"));
        // The panel call still sets the hand pointer after a skip, although it leaves the dialog
        // alone.
        EXPECT_EQ(shown("Canvas/HandPointer"), !horse);
        EXPECT_TRUE(pending().empty());
        std::string settled = state();
        // Beyond 13 s, the last moment of the full chain, so a call that outlived the skip would
        // have changed the state by now.
        until(t0 + 20);
        EXPECT_EQ(state(), settled) << "nothing of the chain runs after a skip";
        // One click from the skip and one from closing the dialog.
        EXPECT_EQ(clicks(), 2);
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(IntroTest, ASkipBeforeTheLevelHidesTheDrivingUiLeavesItShown) {
    for (const char* scene : {plainLevel, horseLevel}) {
        SCOPED_TRACE(scene);
        play(scene);
        double t0 = engine.time().time();
        // One frame has run so far, so the skip comes before the driving UI would be hidden at 0.1
        // s.
        intro->skippedFtn();
        EXPECT_TRUE(shown("Canvas/DrivingUI"));
        // Well past 0.1 s, to show that the hiding does not catch up after the skip.
        until(t0 + 2);
        EXPECT_TRUE(shown("Canvas/DrivingUI"));
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(IntroTest, AfterASkipThePanelCallSetsTheHandPointerOnceMore) {
    play(plainLevel);
    until(3);
    intro->skippedFtn();
    // Hidden by hand, so that a pointer shown at 4.1 s must come from the panel call, due at 3 + 1
    // = 4 s.
    object("Canvas/HandPointer").setActive(false);
    until(4.1);
    EXPECT_TRUE(shown("Canvas/HandPointer"));
    EXPECT_TRUE(shown("Canvas/Dialog"));
}

TEST_F(IntroTest, TheCornPickingLevelEndsAtSixSecondsWithCornAndNoRig) {
    // The cut scene camera stays on because no rig takes over. The glide and the walking pace keep
    // their first values, since this variant ends at 6 s in place of the step that would change
    // them.
    const std::string ended =
        "fade=in rig=none farmer=0 cam=1 skip=0 dlg=1 hand=0 follow=0 glide=1 speed=1.0";
    play(harvesterLevel, "Corn");
    until(5.9);
    EXPECT_EQ(state(),
              "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=0 glide=1 speed=1.0");
    EXPECT_FALSE(shown("Corn"));
    until(6.1);
    EXPECT_EQ(state(), ended);
    // The crops swap places at the end: the scene starts with Corn hidden and Wheat shown.
    EXPECT_TRUE(shown("Corn"));
    EXPECT_FALSE(shown("Wheat"));
    EXPECT_TRUE(pending().empty());
    until(20);
    EXPECT_EQ(state(), ended);
    EXPECT_FALSE(shown("Canvas/DrivingUI")); // hidden at 0.1 s and never shown again
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(IntroTest, ACornPickingSkipBeforeSixSecondsEndsTheSameWayAtOnce) {
    // One skip before the fade out at 5 s and one after it; both must lead to the state that the
    // unskipped level reaches at 6 s.
    for (double at : {2.0, 5.5}) {
        SCOPED_TRACE(at);
        play(harvesterLevel, "Corn");
        double t0 = engine.time().time();
        until(t0 + at);
        intro->skippedFtn();
        EXPECT_TRUE(intro->isClickSkip);
        EXPECT_EQ(state(),
                  "fade=in rig=none farmer=0 cam=1 skip=0 dlg=1 hand=0 follow=0 glide=1 speed=1.0");
        EXPECT_TRUE(shown("Corn"));
        EXPECT_FALSE(shown("Wheat"));
        // Unlike a skip in the other levels, this one leaves no panel call waiting.
        EXPECT_TRUE(pending().empty());
        EXPECT_EQ(clicks(), 1);
    }
}

TEST_F(IntroTest, AHarvesterSceneWithNeitherCropStopsAfterTheFirstFadeOut) {
    const std::string stuck =
        "fade=out rig=none farmer=1 cam=1 skip=1 dlg=0 hand=0 follow=0 glide=1 speed=1.0";
    // The value matches neither Corn nor Wheat, so after the fade out at 5 s no further step is
    // scheduled.
    play(harvesterLevel, "rice");
    until(20);
    EXPECT_EQ(state(), stuck);
    EXPECT_TRUE(pending().empty());
    // With no variant to hand over to, the skip sets its flag and clicks but leaves the rest of
    // the state as it was.
    intro->skippedFtn();
    EXPECT_TRUE(intro->isClickSkip);
    EXPECT_EQ(state(), stuck);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(IntroTest, TheIntroCameraEasesTowardItsPointAndStopsAtSixSeconds) {
    play(plainLevel);
    engine::Transform& cam = object("IntroCam").transform();
    // The scene gives GlideTarget no position, so finding it at Pos1 shows that camFly has put it
    // there.
    EXPECT_EQ(object("GlideTarget").transform().position(), engine::Vec3(0, 10, 100));
    EXPECT_EQ(camFly::instance.get(), object("IntroCam").getComponent<camFly>());
    // Each frame closes 0.2 x frame time of the remaining distance.
    for (float dt : {1.0f / 60, 1.0f / 30}) {
        float remaining = 100 - cam.position().z;
        step(1, dt);
        EXPECT_NEAR(100 - cam.position().z, remaining * (1 - 0.2f * dt), 1e-3f);
        EXPECT_FLOAT_EQ(cam.position().y, 10);
    }
    until(6.1);
    float z = cam.position().z;
    // Closing 0.2 of the gap per second for 6 s leaves about 100 x e^(-1.2) = 30 units, so z comes
    // to about 70, in the middle of these bounds.
    EXPECT_GT(z, 60);
    EXPECT_LT(z, 80);
    until(8);
    // Compared exactly, because a stopped glide must not move the camera at all.
    EXPECT_EQ(cam.position().z, z);
}

TEST_F(IntroTest, TheCutSceneCameraFollowsTheFarmerFromEightSeconds) {
    play(plainLevel);
    engine::Transform& cam = object("CutSceneCam").transform();
    engine::Transform& farmer = object("Farmer").transform();
    until(7.9);
    // The follow camera starts disabled and is switched on at 8 s, so until then it keeps the
    // origin it was loaded at.
    EXPECT_EQ(cam.position(), engine::Vec3(0));
    until(9);
    // The farmer must have walked on by now, or the offset would not show that the camera goes
    // along with him.
    EXPECT_GT(farmer.position().z, 4);
    engine::Vec3 offset = cam.position() - farmer.position();
    EXPECT_NEAR(offset.y, 2, 1e-4f);
    EXPECT_NEAR(offset.z, -5, 1e-4f);
    // Looking at the farmer: its forward points from the camera to the figure.
    engine::Vec3 forward = cam.rotation() * engine::Vec3(0, 0, 1);
    engine::Vec3 toFarmer = glm::normalize(farmer.position() - cam.position());
    // The dot product of two unit vectors is 1 when they point the same way.
    EXPECT_NEAR(glm::dot(forward, toFarmer), 1, 1e-4f);
}

TEST_F(IntroTest, MissingPartnersAreLoggedAndTheirStepsLeftOut) {
    play(plainLevel);
    // Cleared after play, so the level starts normally and loses its partners before the first
    // fade at 5 s.
    game::fadeInOut::instance = nullptr;
    game::GameController::instance = nullptr;
    // Later than the last step at 13 s, so each step that would use a partner has come due without
    // it.
    until(14);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "no fadeInOut"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "no GameController"));
}

TEST_F(IntroTest, AFollowCameraWithoutTargetStaysAndAZeroOffsetKeepsItsTurn) {
    load(R"(
objects:
  - name: Figure
    position: [3, 0, 4]
  - name: Lost
    position: [1, 2, 3]
    components: [{type: CameraFollow}]
  - name: OnTop
    rotation: [0, 90, 0]
    components: [{type: CameraFollow, fields: {target: Figure, offset: [0, 0, 0]}}]
)");
    // Two frames, so that a camera drifting or turning a little in each would be noticed.
    step(2);
    EXPECT_EQ(object("Lost").transform().position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(object("OnTop").transform().position(), engine::Vec3(3, 0, 4));
    // With a zero offset the camera sits on its target and there is no direction to look in, so
    // the turn from the scene has to remain.
    EXPECT_NEAR(engine::math::toEuler(object("OnTop").transform().rotation()).y, 90, 1e-3f);
}
