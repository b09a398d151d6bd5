/*
 * Checks how CultvtrMove turns the cultivator toward its target angle and keeps the static flag
 * isCultvtDown in step with it. A test calls moveCultvtr, which sets the target and switches the
 * buttons at once, and then runs frames, in which the angle eases and the flag is read anew. Other
 * tests cover the partners: the live detachChecker zone, which decides whether lowering brings up
 * the detach button, and the finish object, which hides both cultivator buttons. The flag belongs
 * to no scene, so a value can carry over from one scene to the next.
 */
#include "game/level/implements/CultvtrMove.hpp"

#include "ImplementFixture.hpp"
#include "game/level/implements/detachChecker.hpp"

#include <cmath>
#include <string>
#include <vector>

using game::CultvtrMove;
using game::detachChecker;

// The cultivator on the rig of the detach level: tilted up to 30 degrees, target 30.
class CultvtrMoveTest : public implementtest::ImplementTest {
protected:
    // The base open has already run one frame when the component is fetched, so its starting
    // angles are taken and its buttons set.
    void open() {
        ImplementTest::open("DetachLevel.yaml", "5Level1Cultivate");
        move = object("Rig/Cultivator").getComponent<CultvtrMove>();
        ASSERT_NE(move, nullptr);
    }
    // Read back in the range 0 to 360, so a target of -10 shows here as 350.
    float localZ() { return object("Rig/Cultivator").transform().localEulerAngles().z; }
    bool downBtn() { return shown("Canvas/CultDown"); }
    bool upBtn() { return shown("Canvas/CultUp"); }

    engine::LogCapture log;
    CultvtrMove* move = nullptr;
};

TEST_F(CultvtrMoveTest, EnablingTakesTheCurrentAnglesAndShowsTheLowerButton) {
    open();
    EXPECT_TRUE(downBtn());
    EXPECT_FALSE(upBtn());
    EXPECT_NEAR(move->cultvtr.z, 30, 1e-4);

    // The button is hidden and the angle changed while the component is off. Finding both taken up
    // afterwards shows that enabling does this work each time, not just on the first start.
    move->setEnabled(false);
    object("Canvas/CultDown").setActive(false);
    object("Rig/Cultivator").transform().setLocalEulerAngles({0, 0, 45});
    move->setEnabled(true);
    EXPECT_TRUE(downBtn());
    EXPECT_NEAR(move->cultvtr.z, 45, 1e-4);
}

TEST_F(CultvtrMoveTest, TheCultivatorEasesTowardItsTargetAndReadsDownBelowTwoDegrees) {
    open();
    move->moveCultvtr(0);
    EXPECT_EQ(move->rotationAngle, 0);
    step();
    // Each frame closes 2 x frame time of what is left: 30 x (1 - 1/30).
    EXPECT_NEAR(move->cultvtr.z, 29, 1e-4);
    EXPECT_NEAR(localZ(), 29, 1e-4);
    // 30 x (29/30)^n first drops below 2 at n = 80.
    step(78);
    EXPECT_NEAR(localZ(), 30 * std::pow(29.0 / 30.0, 79), 1e-3);
    EXPECT_FALSE(CultvtrMove::isCultvtDown);
    step();
    EXPECT_TRUE(CultvtrMove::isCultvtDown);
    EXPECT_LT(localZ(), 2);
}

TEST_F(CultvtrMoveTest, ALongFrameClosesTheWholeGapAndNeverOvershoots) {
    open();
    move->moveCultvtr(-10);
    // At 100 times the speed a frame of 1/60 s counts as about 1.67 s, and 2 x 1.67 is more than
    // the whole gap. The share has to be capped at 1 for the angle to land exactly on -10.
    engine.time().setTimeScale(100);
    step();
    EXPECT_EQ(move->cultvtr.z, -10);
    EXPECT_NEAR(localZ(), 350, 1e-4);
}

TEST_F(CultvtrMoveTest, TheDownTestIsStrictOnTheNormalisedAngle) {
    struct Case {
        float angle;
        bool down;
    };
    // Negative angles read back as 360 plus the angle.
    const std::vector<Case> cases{{0, true},    {1.99f, true},   {2, false},  {2.01f, false},
                                  {30, false},  {-0.5f, false},  {-1, false}, {-358, false},
                                  {-359, true}, {359.5f, false}, {360, true}, {361.5f, true}};
    open();
    for (const Case& c : cases) {
        // With angle and target equal there is nothing left to ease, so the frame just applies the
        // angle and reads the flag. The field keeps the raw number while the flag goes by the
        // wrapped one: -359 reads as 1 and counts as down, -0.5 reads as 359.5 and does not.
        move->cultvtr.z = c.angle;
        move->rotationAngle = c.angle;
        step();
        EXPECT_EQ(move->cultvtr.z, c.angle) << "unwrapped";
        EXPECT_EQ(CultvtrMove::isCultvtDown, c.down) << c.angle;
    }
}

TEST_F(CultvtrMoveTest, ARaiseClearsTheFlagAtOnceWhileTheCultivatorStillMoves) {
    open();
    move->moveCultvtr(0);
    EXPECT_FALSE(downBtn());
    EXPECT_TRUE(upBtn());
    EXPECT_FALSE(CultvtrMove::isCultvtDown); // only a later frame reads it down
    // Three seconds are 180 frames, which leave 30 x (29/30)^180, about 0.07 degrees.
    seconds(3);
    ASSERT_TRUE(CultvtrMove::isCultvtDown);

    move->moveCultvtr(30);
    // No frame has run since the call, so the cultivator is still below 2 degrees and the cleared
    // flag must come from moveCultvtr itself.
    EXPECT_FALSE(CultvtrMove::isCultvtDown);
    EXPECT_LT(localZ(), 2);
    EXPECT_TRUE(downBtn());
    EXPECT_FALSE(upBtn());
    EXPECT_EQ(move->rotationAngle, 30);
    seconds(3);
    EXPECT_FALSE(CultvtrMove::isCultvtDown);
    EXPECT_GT(localZ(), 29);
}

TEST_F(CultvtrMoveTest, LoweringShowsTheDetachButtonOnlyInAZoneThatIsDetaching) {
    struct Case {
        const char* name;
        bool zoneStarted;
        const char* entered; // the land tag of the rig that came in, or none
        bool shows;
    };
    const std::vector<Case> cases{
        {"no live zone", false, nullptr, false},
        {"zone, nobody came", true, nullptr, false},
        {"cultivator rig came", true, "landCultivate", false},
        {"sprayer rig came", true, "landSprayer", true},
    };
    for (const Case& c : cases) {
        engine.scenes().setBuildList(
            {{"5Level1Cultivate", implementtest::sceneDir / "DetachLevel.yaml"}});
        ASSERT_TRUE(engine.scenes().loadSceneNow("5Level1Cultivate"));
        if (!c.zoneStarted) {
            // Switched off before its first frame, the zone does not start and so does not become
            // the instance that lowering looks for.
            object("Zone").setActive(false);
        }
        step();
        move = object("Rig/Cultivator").getComponent<CultvtrMove>();
        if (c.entered) {
            // The cultivator's tag brings up the detach button on entry but leaves isDetaching
            // false, which is why its row expects nothing from a later lowering.
            enterZone(c.entered);
        }
        // Whatever the entry showed is gone again, as after a detach handler.
        object("Canvas/DetachBtn").setActive(false);
        // The second press shows that the button comes back with each lowering, not just with the
        // first after an entry.
        for (int press = 0; press < 2; ++press) {
            move->moveCultvtr(0);
            EXPECT_EQ(shown("Canvas/DetachBtn"), c.shows) << c.name << ", press " << press;
            object("Canvas/DetachBtn").setActive(false);
            // A raise never touches the detach button.
            move->moveCultvtr(30);
            EXPECT_FALSE(shown("Canvas/DetachBtn")) << c.name;
        }
    }
}

TEST_F(CultvtrMoveTest, WhileTheFinishIsUpBothButtonsStayHiddenEveryFrame) {
    open();
    object("Finish").setActive(true);
    step();
    EXPECT_FALSE(downBtn());
    EXPECT_FALSE(upBtn());
    // Both buttons are forced back on to show that hiding is repeated in later frames, not done
    // once when the finish appears.
    object("Canvas/CultUp").setActive(true);
    object("Canvas/CultDown").setActive(true);
    step();
    EXPECT_FALSE(downBtn());
    EXPECT_FALSE(upBtn());
}

TEST_F(CultvtrMoveTest, TheFlagOutlivesTheSceneAndNothingResetsIt) {
    engine.scenes().setBuildList(
        {{"5Level1Cultivate", implementtest::sceneDir / "DetachLevel.yaml"},
         {"6Level2Sprayer", implementtest::sceneDir / "AttachLevel.yaml"}});
    ASSERT_TRUE(engine.scenes().loadSceneNow("5Level1Cultivate"));
    step();
    object("Rig/Cultivator").getComponent<CultvtrMove>()->moveCultvtr(0);
    seconds(3);
    // The flag is a static member, so unloading the scene that set it does not touch it. Code that
    // reads it in another level sees the last value written.
    ASSERT_TRUE(CultvtrMove::isCultvtDown);
    ASSERT_TRUE(engine.scenes().loadSceneNow("6Level2Sprayer"));
    seconds(1);
    EXPECT_TRUE(CultvtrMove::isCultvtDown);
}

TEST_F(CultvtrMoveTest, WithoutAFinishTriggerItIsReportedOnceAndStillMoves) {
    load(R"(
objects:
  - name: Lone
    rotation: [0, 0, 30]
    components:
      - type: CultvtrMove
        fields: { rotationAngle: 0 }
)");
    // About 120 frames run without the trigger, yet one report is expected. The angle falls to 30
    // x (29/30)^120, about 0.5 degrees, so the flag is set as well.
    seconds(2);
    int reports = 0;
    for (const engine::LogEntry& e : log.entries()) {
        reports +=
            e.level == engine::LogLevel::Error && e.text.find("levelCompTrig") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(CultvtrMove::isCultvtDown);
}
