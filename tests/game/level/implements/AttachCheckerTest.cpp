/*
 * Moves a tractor onto the triggers of parked implements and checks the timed sequence that
 * AttachChecker then runs, from freezing the tractor to swapping in a rig and holding it behind a
 * panel. Each test calls open() first, which loads the level and finds the checker. touch()
 * returns the game time of the contact, and until() takes offsets from it, so delays are measured
 * from the contact rather than from the start of the test. AttachTable runs one full sequence per
 * Row, while the plain fixture covers overlapping contacts and absent objects.
 */
#include "game/level/implements/AttachChecker.hpp"

#include "ImplementFixture.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/fadeInOut.hpp"

#include <ostream>
#include <string>
#include <vector>

using game::AttachChecker;
using game::GameController;

namespace {

// Expected outcome for one implement. The rig list must not be empty, since its front element is
// checked before the swap.
struct Row {
    const char* implement; // parked at the trigger carrying the attach tag
    // Name of the delayed method on the checker, looked up with isInvoking() right after the
    // contact.
    const char* swap;
    std::vector<std::string> rig; // shown by the swap
    bool tractorHidden;           // false: only the driving UI goes before the activation
    const char* vehicle;          // the rig's vehicle, held by the panel
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as Row. It labels a failing case with the implement's name instead of a raw dump of the struct.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.implement;
}

const std::vector<std::string> plainTractor{"Tractor", "TractorCam", "TractorDriver"};

} // namespace

class AttachCheckerTest : public implementtest::ImplementTest {
protected:
    // Hides the base class's open(), hence the qualified call inside.
    void open() {
        ImplementTest::open("AttachLevel.yaml");
        seconds(0.2f); // past the controller's delayed hide of the driving UI
        // Has to follow the wait above: called earlier, its effect would be undone by the delayed
        // hide, and the tests expect the driving UI to be visible before a contact.
        GameController::instance->ActivateUI();
        checker = object("Tractor").getComponent<AttachChecker>();
        ASSERT_NE(checker, nullptr);
    }

    // Drives the tractor onto a trigger; returns the game time of the contact.
    double touch(const std::string& trigger) {
        // The contact is detected during the step, so the time is read after it and not before the
        // teleport.
        teleport("Tractor", object(trigger).transform().position());
        step();
        return engine.time().time();
    }

    // Reduces the overlay's two flags to one word, with fading out taking precedence if both are
    // set. It needs a live overlay, so the test that destroys Fade does not use it.
    std::string fade() {
        auto* f = game::fadeInOut::instance.get();
        return f->fadeout ? "out" : (f->fadein ? "in" : "none");
    }

    // As a member it exists before open() is called, so errors from loading the level count as
    // well.
    engine::LogCapture log;
    AttachChecker* checker = nullptr;
};

// Adds the Row parameter to the ordinary fixture, so the table test can use open(), touch() and
// fade().
class AttachTable : public AttachCheckerTest, public ::testing::WithParamInterface<Row> {};

// The cart is the exception in this table: its swap leaves the tractor and its camera and driver
// shown, so tractorHidden is false.
INSTANTIATE_TEST_SUITE_P(Implements, AttachTable,
                         ::testing::Values(Row{"ParkedCultivator",
                                               "changingTractorWithCult",
                                               {"CultivatorRig", "CultivatorCam",
                                                "CultivatorDriver"},
                                               true,
                                               "CultivatorRig"},
                                           Row{"ParkedSprayer",
                                               "changingTractorWithSprayer",
                                               {"SprayerRig", "SprayerCam", "SprayerDriver"},
                                               true,
                                               "SprayerRig"},
                                           Row{"ParkedSeedDrill",
                                               "changingTractorWithSeedDrill",
                                               {"SeedDrillRig", "SeedDrillCam", "SeedDrillDriver"},
                                               true,
                                               "SeedDrillRig"},
                                           Row{"ParkedTrolly",
                                               "changingTractorWithTrolly",
                                               {"TrollyRig", "TrollyCam", "TrollyDriver"},
                                               true,
                                               "TrollyRig"},
                                           Row{"ParkedWater",
                                               "changingTractorWithWater",
                                               {"WaterRig", "WaterCam", "WaterDriver"},
                                               true,
                                               "WaterRig"},
                                           Row{"ParkedCart",
                                               "changingHorseWithCartHorse",
                                               {"HorseCart", "FarmerOnCart"},
                                               false,
                                               "HorseCart"}));

// The whole attach: contact, swap at 3 s, panel at 4 s, release by the panel's button. The
// tractor carries the checker, so the swap hides the checker's own object.
TEST_P(AttachTable, EachAttachTagSwapsInItsRigAfterThreeSecondsAndHoldsItOneSecondLater) {
    const Row& row = GetParam();
    open();
    double contact = touch(std::string(row.implement) + "/Hook");
    EXPECT_TRUE(frozen("Tractor"));
    EXPECT_EQ(fade(), "out");
    EXPECT_FALSE(shown("Canvas/DrivingUI"));
    // The trigger is the Hook child, but the object remembered must be the whole implement,
    // because that is what disappears at the swap.
    EXPECT_EQ(checker->tempObject.get(), &object(row.implement));
    EXPECT_TRUE(checker->isInvoking(row.swap));
    bool cart = std::string(row.implement) == "ParkedCart";
    // The fence goes at the moment of contact, and only for the cart.
    EXPECT_EQ(shown("CartFence"), !cart);

    // Each delay is bracketed by 0.1 s on both sides, which leaves room for the step length:
    // nothing swapped at 2.9 s, everything swapped at 3.1 s.
    until(contact, 2.9);
    EXPECT_TRUE(shown(row.implement));
    EXPECT_FALSE(shown(row.rig.front()));

    until(contact, 3.1);
    EXPECT_FALSE(shown(row.implement));
    for (const std::string& part : row.rig) {
        EXPECT_TRUE(shown(part)) << part;
    }
    EXPECT_TRUE(shown("Canvas/DrivingUI"));
    for (const std::string& part : plainTractor) {
        // For the cultivator tractorHidden is true, so all three tractor parts must be gone; for
        // the cart it is false and they must still be visible.
        EXPECT_EQ(shown(part), !row.tractorHidden) << part;
    }
    EXPECT_EQ(shown("HorseDriver"), !cart); // the farmer moves onto the cart
    EXPECT_EQ(fade(), "in");
    EXPECT_EQ(packages::vehicle::current(), vehicle(row.vehicle));
    // The new vehicle is free between the swap and the panel, and is frozen only when the panel
    // appears a second later.
    EXPECT_FALSE(frozen(row.vehicle));
    EXPECT_FALSE(shown("Canvas/GotoLand"));

    until(contact, 3.9);
    EXPECT_FALSE(shown("Canvas/GotoLand"));
    until(contact, 4.1);
    EXPECT_TRUE(shown("Canvas/GotoLand"));
    EXPECT_TRUE(frozen(row.vehicle));

    // Called directly rather than by a click. In the tractor rows the checker's own object is
    // inactive by now, and the release must work all the same.
    checker->gotitGotoLandBtnftn();
    EXPECT_FALSE(frozen(row.vehicle));
    EXPECT_FALSE(shown("Canvas/GotoLand"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(AttachCheckerTest, TriggersWithoutAnAttachTagChangeNothing) {
    open();
    for (const char* trigger : {"Plain", "Field"}) {
        touch(trigger);
        EXPECT_FALSE(frozen("Tractor")) << trigger;
        EXPECT_EQ(fade(), "none") << trigger;
        EXPECT_TRUE(shown("Canvas/DrivingUI")) << trigger;
        EXPECT_EQ(checker->tempObject.get(), nullptr) << trigger;
        EXPECT_TRUE(shown("CartFence")) << trigger;
    }
    // Also rules out a swap that was scheduled but has not yet run, which the visibility checks
    // above could not reveal.
    EXPECT_EQ(engine.pendingCallCount(), 0u);
}

TEST_F(AttachCheckerTest, TwoImplementsMetWithinThreeSecondsGiveTwoSwapsEachOnItsOwnTime) {
    open();
    double first = touch("ParkedCultivator/Hook");
    until(first, 1.5);
    // The tractor is already frozen by the first contact, but it can still be teleported. With
    // contacts at about 0 and 1.5 s, the swaps fall at about 3 and 4.5 s and the panels at about 4
    // and 5.5 s.
    double second = touch("ParkedSprayer/Hook");
    // The implement met last is the one remembered.
    EXPECT_EQ(checker->tempObject.get(), &object("ParkedSprayer"));

    until(first, 3.1);
    EXPECT_TRUE(shown("CultivatorRig"));
    EXPECT_FALSE(shown("SprayerRig"));
    // The parked sprayer is already gone although its own swap is still about 1.4 s away: the
    // first swap hides the remembered implement, which is now the sprayer.
    EXPECT_FALSE(shown("ParkedSprayer"));

    until(second, 2.9);
    EXPECT_FALSE(shown("SprayerRig"));
    until(second, 3.1);
    EXPECT_TRUE(shown("SprayerRig"));
    // The second swap does not take away the rig of the first, so both are visible and only the
    // current vehicle tells them apart.
    EXPECT_TRUE(shown("CultivatorRig"));
    EXPECT_EQ(packages::vehicle::current(), vehicle("SprayerRig"));
    EXPECT_EQ(fade(), "in");

    // Each swap brings its own panel, and each holds whichever rig is current by then.
    until(second, 4.1);
    EXPECT_TRUE(shown("Canvas/GotoLand"));
    EXPECT_TRUE(frozen("SprayerRig"));
    // Both delayed panel calls have run by now, so no further one is waiting to freeze the rig
    // again.
    EXPECT_FALSE(checker->isInvoking("instPanel"));
}

TEST_F(AttachCheckerTest, AnEmptyPanelIsLoggedAndTheRigIsStillHeld) {
    open();
    // Clears the panel before the contact, so the sequence reaches the four-second mark with
    // nothing to show. Holding and releasing the rig must not depend on the panel.
    checker->gotoLandInst = nullptr;
    double contact = touch("ParkedSeedDrill/Hook");
    until(contact, 4.1);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "gotoLandInst"));
    EXPECT_TRUE(frozen("SeedDrillRig"));
    checker->gotitGotoLandBtnftn();
    EXPECT_FALSE(frozen("SeedDrillRig"));
}

TEST_F(AttachCheckerTest, WithoutAFadeOverlayTheSwapStillRuns) {
    open();
    // Destroyed immediately, so the overlay is already gone when the contact looks for it. The
    // error is expected at the contact itself, three seconds before the swap.
    engine.destroyImmediate(object("Fade"));
    double contact = touch("ParkedTrolly/Hook");
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "fadeInOut"));
    until(contact, 3.1);
    EXPECT_TRUE(shown("TrollyRig"));
    EXPECT_FALSE(shown("Tractor"));
}
