/*
 * Checks the zone in which a rig drops its implement. The land tag of the entering rig decides
 * whether the hand pointer and detach button appear and whether isDetaching is set; a delayed call
 * then hides the pointer and freezes the rig one second after the entry. The detach handlers
 * release the cultivator, cart or towed implement and swap the button for the garage panel, and
 * closing that panel shows the finish and frees the rig. CultvtrMove shares this state: it reads
 * isDetaching when lowering and gives up its buttons once the finish is active.
 */
#include "game/level/implements/detachChecker.hpp"

#include "ImplementFixture.hpp"
#include "engine/physics/Joint.hpp"
#include "game/level/implements/CultvtrMove.hpp"

#include <string>
#include <vector>

using game::CultvtrMove;
using game::detachChecker;

class DetachCheckerTest : public implementtest::ImplementTest {
protected:
    void open() {
        ImplementTest::open("DetachLevel.yaml", "6Level2Sprayer");
        // The zone registers itself when it starts, which happens in the frame that the base open
        // runs. Comparing it with the component on Zone makes sure the tests drive the registered
        // one.
        zone = detachChecker::instance.get();
        ASSERT_EQ(zone, object("Zone").getComponent<detachChecker>());
    }

    engine::LogCapture log;
    detachChecker* zone = nullptr;
};

TEST_F(DetachCheckerTest, TheLandTagOfTheEnteringRigDecidesWhatTheZoneDoes) {
    struct Case {
        const char* tag;
        bool reacts; // hand pointer and detach button at once, frozen 1 s later
        bool detaching;
    };
    const std::vector<Case> cases{
        {"landCultivate", true, false},     {"landSprayer", true, true},
        {"landSeedDrill", true, true},      {"landTrolly", true, true},
        {"landWatering", true, true},       {"harvester", true, true},
        {"landCart", true, true},           {"Player", false, false},
        {"attachCultivator", false, false},
    };
    for (const Case& c : cases) {
        // A fresh level for each row, because isDetaching stays set once an entry has set it and
        // would spoil the rows after it.
        open();
        double entry = enterZone(c.tag);
        EXPECT_EQ(shown("Canvas/HandPoint"), c.reacts) << c.tag;
        EXPECT_EQ(shown("Canvas/DetachBtn"), c.reacts) << c.tag;
        EXPECT_EQ(zone->isDetaching, c.detaching) << c.tag;
        // The checks at 0.9 s and 1.1 s lie on either side of the one second delay, with several
        // frames to spare.
        until(entry, 0.9);
        EXPECT_EQ(shown("Canvas/HandPoint"), c.reacts) << c.tag;
        EXPECT_FALSE(frozen("Rig")) << c.tag;
        until(entry, 1.1);
        EXPECT_FALSE(shown("Canvas/HandPoint")) << c.tag;
        EXPECT_EQ(shown("Canvas/DetachBtn"), c.reacts) << c.tag;
        EXPECT_EQ(frozen("Rig"), c.reacts) << c.tag;
        EXPECT_EQ(zone->isDetaching, c.detaching) << c.tag;
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(DetachCheckerTest, OnlyTheCultivatorRigLeavingHidesTheHandPointerEarly) {
    struct Case {
        const char* tag;
        bool pointerAfterLeaving;
    };
    for (Case c : {Case{"landCultivate", false}, Case{"landSprayer", true}}) {
        open();
        double entry = enterZone(c.tag);
        // Leaving halfway through the delay tells a pointer hidden by the exit from one hidden by
        // the delayed call.
        until(entry, 0.5);
        leaveZone();
        EXPECT_EQ(shown("Canvas/HandPoint"), c.pointerAfterLeaving) << c.tag;
        EXPECT_FALSE(frozen("Rig")) << c.tag;
        // The freeze still comes 1 s after the entry, wherever the rig is by then.
        until(entry, 1.1);
        EXPECT_FALSE(shown("Canvas/HandPoint")) << c.tag;
        EXPECT_TRUE(frozen("Rig")) << c.tag;
    }
}

TEST_F(DetachCheckerTest, EveryEntryRepeatsItsRowAndIsDetachingStaysSet) {
    open();
    double first = enterZone("landSprayer");
    until(first, 1.1);
    leaveZone();
    zone->detachBtnActv();
    // Hidden by hand, so that finding it shown below can come from the second entry alone.
    object("Canvas/DetachBtn").setActive(false);
    // A cultivator's entry does not set isDetaching, so the true value below is left over from the
    // sprayer.
    double second = enterZone("landCultivate");
    EXPECT_TRUE(shown("Canvas/HandPoint"));
    EXPECT_TRUE(shown("Canvas/DetachBtn"));
    EXPECT_TRUE(zone->isDetaching);
    // The name is looked up as a string, so renaming the delayed method has to be followed here.
    EXPECT_TRUE(zone->isInvoking("makeitFalse"));
    until(second, 1.1);
    EXPECT_FALSE(shown("Canvas/HandPoint"));
}

TEST_F(DetachCheckerTest, TheZoneTakesTheInstanceAndClearsIsDetachingWhenItFirstStarts) {
    engine.scenes().setBuildList(
        {{"6Level2Sprayer", implementtest::sceneDir / "DetachLevel.yaml"}});
    ASSERT_TRUE(engine.scenes().loadSceneNow("6Level2Sprayer"));
    // Done before the first frame, so the zone has not started and the instance stays empty until
    // it is switched on.
    object("Zone").setActive(false);
    seconds(1);
    EXPECT_FALSE(detachChecker::instance);

    auto* late = object("Zone").getComponent<detachChecker>();
    // Set beforehand so that the false below proves that starting clears it, rather than showing a
    // default value.
    late->isDetaching = true;
    object("Zone").setActive(true);
    step();
    EXPECT_EQ(detachChecker::instance.get(), late);
    EXPECT_FALSE(late->isDetaching);
}

TEST_F(DetachCheckerTest, TheCultivatorIsDroppedWhereItIsAndStopsMoving) {
    open();
    engine::GameObject& cultivator = object("Rig/Cultivator");
    auto* move = cultivator.getComponent<CultvtrMove>();
    move->moveCultvtr(0);
    seconds(3);
    ASSERT_TRUE(CultvtrMove::isCultvtDown);
    engine::Vec3 where = cultivator.transform().position();

    zone->detachingBtnFtn();
    EXPECT_FALSE(move->enabled());
    // The cultivator leaves the rig's hierarchy but must keep its place in the world, so the
    // positions compared are world positions.
    EXPECT_EQ(cultivator.parent(), nullptr);
    engine::Vec3 now = cultivator.transform().position();
    EXPECT_NEAR(now.x, where.x, 1e-4);
    EXPECT_NEAR(now.y, where.y, 1e-4);
    EXPECT_NEAR(now.z, where.z, 1e-4);
    engine::Vec3 angles = cultivator.transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.y, 40, 1e-3);
    // Three seconds of lowering still leave about 0.07 degrees of tilt. A tolerance of 0.001
    // therefore asks for an implement that is set level by the drop, not one that keeps its last
    // angle.
    EXPECT_NEAR(angles.z, 0, 1e-3);
    EXPECT_FALSE(shown("Canvas/DetachBtn"));
    EXPECT_TRUE(shown("Canvas/GoGarage"));
    EXPECT_EQ(clicks(), 1);

    // Its raise and lower no longer run: the angle and the flag stay as they were.
    move->rotationAngle = 30;
    seconds(1);
    EXPECT_NEAR(cultivator.transform().eulerAngles().y, 40, 1e-3);
    EXPECT_TRUE(CultvtrMove::isCultvtDown);
}

TEST_F(DetachCheckerTest, WithTheCultivatorHiddenOnlyTheButtonAndPanelSwitch) {
    open();
    engine::GameObject& cultivator = object("Rig/Cultivator");
    object("Rig").setActive(false); // itself still active, not in the hierarchy
    zone->detachBtnActv();

    zone->detachingBtnFtn();
    // Whether the cultivator counts as hidden goes by the whole hierarchy. Under an inactive rig
    // it is neither disabled nor taken from its parent, although its own active switch is still
    // on.
    EXPECT_TRUE(cultivator.getComponent<CultvtrMove>()->enabled());
    EXPECT_EQ(cultivator.parent(), &object("Rig"));
    EXPECT_FALSE(shown("Canvas/DetachBtn"));
    EXPECT_TRUE(shown("Canvas/GoGarage"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(DetachCheckerTest, TheCartIsLeftBehindWithTheFarmerBesideIt) {
    open();
    zone->detachBtnActv();
    zone->detachingCartFtn();
    EXPECT_FALSE(shown("Rig/Cultivator"));
    EXPECT_TRUE(shown("Farmer"));
    EXPECT_FALSE(shown("Canvas/DetachBtn"));
    EXPECT_TRUE(shown("Canvas/GoGarage"));
    EXPECT_TRUE(shown("Cart"));
    EXPECT_FALSE(shown("CartRider"));
    // This handler plays no click, unlike detachingBtnFtn, which plays one.
    EXPECT_EQ(clicks(), 0);
}

TEST_F(DetachCheckerTest, ATowedImplementIsReleasedAndTheBackPartsGoOnlyWithABackStick) {
    // The level is opened again for the second round, because the first has released the joint and
    // hidden the back parts.
    for (bool withStick : {true, false}) {
        open();
        if (!withStick) {
            // An empty backStick leaves the wheels shown too: the one field decides for the three
            // parts, while the joint is released either way.
            zone->backStick = nullptr;
        }
        zone->detachBtnActv();
        zone->detachingBtnOtherAll();
        EXPECT_EQ(object("Implement").getComponent<engine::ConfigurableJoint>()->connectedBody,
                  nullptr);
        EXPECT_FALSE(shown("Canvas/DetachBtn"));
        EXPECT_TRUE(shown("Canvas/GoGarage"));
        for (const char* part : {"BackStick", "BackWheel1", "BackWheel2"}) {
            EXPECT_EQ(shown(part), !withStick) << part;
        }
        EXPECT_EQ(clicks(), 0);
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(DetachCheckerTest, ClosingTheGaragePanelArmsTheFinishAndReleasesTheRig) {
    open();
    double entry = enterZone("landCultivate");
    until(entry, 1.1);
    // Without a frozen rig at this point, the release checked below would prove nothing.
    ASSERT_TRUE(frozen("Rig"));
    // Brings up the garage panel that the next call has to close.
    zone->detachingBtnOtherAll();

    zone->gotItGarageBtnFtn();
    EXPECT_FALSE(shown("Canvas/GoGarage"));
    EXPECT_TRUE(shown("Finish"));
    EXPECT_FALSE(frozen("Rig"));
    EXPECT_EQ(clicks(), 1);
    // The cultivator's buttons give way to the armed finish.
    object("Canvas/CultUp").setActive(true);
    step();
    EXPECT_FALSE(shown("Canvas/CultDown"));
    EXPECT_FALSE(shown("Canvas/CultUp"));
}

TEST_F(DetachCheckerTest, AnEmptyButtonIsLoggedAndTheRestOfTheEntryRuns) {
    open();
    // The missing button costs just its own step. The error names the field, and the pointer,
    // isDetaching and the later freeze still follow.
    zone->detachBtn = nullptr;
    double entry = enterZone("landSprayer");
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "detachBtn"));
    EXPECT_TRUE(shown("Canvas/HandPoint"));
    EXPECT_TRUE(zone->isDetaching);
    until(entry, 1.1);
    EXPECT_TRUE(frozen("Rig"));
}
