/*
 * Drives colliders into and out of triggers and checks which events each side hears, in which step
 * and in what order. Logs hung on the objects record lines such as "enter Cart", which the tests
 * compare with a sequence worked out from the geometry. The first step of contact gives an enter
 * and a stay together, each further one a stay, and the first step apart an exit with no stay.
 * Hiding, disabling or destroying a side ends the contact without an exit.
 */
#include "PhysicsFixture.hpp"

using engine::GameObject;
using physicstest::Driver;
using physicstest::PhysicsTest;
using physicstest::TriggerLog;
using physicstest::Vec3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class Triggers : public PhysicsTest {
protected:
    // A 2 m trigger at the origin and a 0.5 m kinematic box that drives through it along x,
    // placed at -2.93 + 0.1 * step in each fixedUpdate: they overlap while |x| < 1.25.
    void driveThrough() {
        trigger = &object("Gate", {0, 0, 0});
        box(*trigger, {2, 2, 2}, true);
        gateLog = &log(*trigger);
        mover = &object("Cart", {-10, 0, 0});
        box(*mover, {0.5f, 0.5f, 0.5f});
        body(*mover, true);
        cartLog = &log(*mover);
        // Contact runs from s = 17 (x = -1.23) to s = 41 (x = 1.17), 25 steps. The odd start of
        // -2.93 keeps the nearest positions 0.02 m off the 1.25 limit, so rounding cannot decide
        // whether a step counts.
        drive(*mover, [](GameObject& o, int s) {
            o.transform().setPosition({-2.93f + 0.1f * static_cast<float>(s), 0, 0});
        });
    }

    // These stay null until driveThrough or the test itself sets them; TriggerLeaving builds its
    // own scene and leaves cartLog null.
    GameObject* trigger = nullptr;
    GameObject* mover = nullptr;
    TriggerLog* gateLog = nullptr;
    TriggerLog* cartLog = nullptr;
};

TEST_F(Triggers, EnterOnceStayEveryOverlappingStepExitOnce) {
    driveThrough();
    std::vector<std::string> expected;
    int overlapping = 0;
    for (int s = 0; s < 60; ++s) {
        float x = -2.93f + 0.1f * static_cast<float>(s);
        overlapping += std::abs(x) < 1.25f;
    }
    step(60);
    // This checks the test's own arithmetic first, so that a changed path or size shows up here
    // and not as a puzzling list of events.
    ASSERT_EQ(overlapping, 25);
    expected.push_back("enter Cart");
    expected.insert(expected.end(), overlapping, "stay Cart");
    expected.push_back("exit Cart");
    EXPECT_THAT(gateLog->events, ElementsAreArray(expected));
    // The other side hears the same, naming the trigger.
    EXPECT_EQ(cartLog->count("enter Gate"), 1);
    EXPECT_EQ(cartLog->count("stay Gate"), overlapping);
    EXPECT_EQ(cartLog->count("exit Gate"), 1);
}

TEST_F(Triggers, EventsDoNotDependOnFrameTimes) {
    driveThrough();
    // Frames of 1/30 and 1/120 s in turn: the same 60 fixed steps, as 48 frames.
    for (int f = 0; f < 48; ++f) {
        // Each pair of frames lasts 1/24 s, so 24 pairs make one second. A long frame is worth two
        // fixed steps and a short one half a step, which has to be carried over.
        engine.frame(f % 2 == 0 ? 1.0f / 30 : 1.0f / 120);
    }
    // The counts below mean something only if the cart made the same 60 moves as in the test
    // above.
    ASSERT_EQ(mover->getComponent<physicstest::Driver>()->steps, 60);
    EXPECT_EQ(gateLog->count("enter Cart"), 1);
    EXPECT_EQ(gateLog->count("stay Cart"), 25);
    EXPECT_EQ(gateLog->count("exit Cart"), 1);
}

// Which pairs report: one side must be, or belong to, a body; a trigger on either side.
struct PairCase {
    const char* name;
    bool moverBody;
    bool moverTrigger;
    bool targetBody;
    bool targetTrigger;
    bool reports;
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerPairs : public Triggers, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, ReportOnlyWithATriggerAndABody) {
    const PairCase& c = GetParam();
    GameObject& target = object("Target", {0, 0, 0});
    box(target, {2, 2, 2}, c.targetTrigger);
    if (c.targetBody) {
        body(target, true);
    }
    TriggerLog& targetLog = log(target);
    GameObject& moving = object("Moving", {-5, 0, 0});
    box(moving, {1, 1, 1}, c.moverTrigger);
    if (c.moverBody) {
        body(moving, true);
    }
    TriggerLog& movingLog = log(moving);
    // The two stand apart for these steps, so both are placed in the physics before they meet and
    // the logs start empty.
    step(2);
    // The mover now spans x = 0 to 1, inside the target's -1 to 1. A mover without a body is moved
    // just the same, so the silent cases do overlap.
    moving.transform().setPosition({0.5f, 0, 0});
    step(3);
    if (c.reports) {
        EXPECT_THAT(targetLog.events,
                    ElementsAre("enter Moving", "stay Moving", "stay Moving", "stay Moving"));
        EXPECT_THAT(movingLog.events,
                    ElementsAre("enter Target", "stay Target", "stay Target", "stay Target"));
    } else {
        EXPECT_TRUE(targetLog.events.empty());
        EXPECT_TRUE(movingLog.events.empty());
    }
}

// The flags run mover body, mover trigger, target body, target trigger, then whether events are
// due. The trigger and the body may be on the same side, as in TriggerIntoScenery. The last three
// cases lack one or the other: two have no body, one has no trigger.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPairs,
    ::testing::Values(PairCase{"BodyIntoTrigger", true, false, false, true, true},
                      PairCase{"TriggerIntoTrigger", true, true, false, true, true},
                      PairCase{"TriggerIntoScenery", true, true, false, false, true},
                      PairCase{"TriggerIntoBody", true, true, true, false, true},
                      PairCase{"StaticIntoTrigger", false, false, false, true, false},
                      PairCase{"StaticTriggers", false, true, false, true, false},
                      PairCase{"BodyIntoScenery", true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, EachColliderOfABodyCountsOncePerStep) {
    GameObject& field = object("Field", {0, 0, 0});
    box(field, {10, 2, 10}, true);
    TriggerLog& fieldLog = log(field);
    GameObject& rig = object("Rig", {0, 0, 0});
    body(rig, true);
    TriggerLog& rigLog = log(rig);
    GameObject& left = object("Left", {-1, 0, 0}, &rig);
    GameObject& right = object("Right", {1, 0, 0}, &rig);
    for (GameObject* part : {&left, &right}) {
        // The tag is on the parts and not on the rig, so it comes back through the callback only
        // if the collider handed over is the child's own.
        part->setTag("landCultivate");
        box(*part, {1, 1, 1});
    }
    TriggerLog& leftLog = log(left);
    std::vector<std::string> tags;
    fieldLog.onEnter = [&](engine::Collider& other) { tags.push_back(other.gameObject().tag()); };

    step(5);
    EXPECT_EQ(fieldLog.count("stay Left"), 5);
    EXPECT_EQ(fieldLog.count("stay Right"), 5);
    EXPECT_THAT(tags, ElementsAre("landCultivate", "landCultivate"));
    // A child collider's events reach its own object and the body's object.
    EXPECT_EQ(leftLog.count("stay Field"), 5);
    // The rig hears for both of its parts, 2 * 5 stays, while each part hears its own 5.
    EXPECT_EQ(rigLog.count("stay Field"), 10);
    EXPECT_EQ(left.getComponent<engine::Collider>()->attachedRigidbody(),
              rig.getComponent<engine::Rigidbody>());
}

// Tines sliding along their arm at every step, the way an implement works a field, beside a tip
// on the same arm; then the arm itself moves and takes the tip into the stone.
TEST_F(Triggers, ATriggerMovingOnItsBodyAtEveryStepIsFollowed) {
    GameObject& stone = object("Stone", {0, 0, 0});
    box(stone, {2, 2, 2});
    GameObject& rig = object("Rig", {0, 0, 0});
    body(rig, true);
    GameObject& arm = object("Arm", {0, 0, 0}, &rig);
    GameObject& tines = object("Tines", {-10, 0, 0}, &arm);
    box(tines, {0.5f, 0.5f, 0.5f}, true);
    GameObject& tip = object("Tip", {0, 0, -5}, &arm);
    box(tip, {0.5f, 0.5f, 0.5f}, true);
    TriggerLog& rigLog = log(rig);
    // The tines take the same path as the cart in driveThrough, with the same sizes, so the same
    // 25 steps of contact are due. The tip waits 5 m off along z.
    Driver& slide = drive(tines, [](GameObject& o, int s) {
        o.transform().setLocalPosition({-2.93f + 0.1f * static_cast<float>(s), 0, 0});
    });
    step(60);
    std::vector<std::string> expected{"enter Stone"};
    expected.insert(expected.end(), 25, "stay Stone");
    expected.push_back("exit Stone");
    EXPECT_THAT(rigLog.events, ElementsAreArray(expected));

    // The tines stop at x = 2.97, clear of the stone. Moving the arm by 5 along z brings the tip
    // to the stone's centre, so the new events can come from the tip alone.
    slide.setEnabled(false);
    rigLog.events.clear();
    arm.transform().setLocalPosition({0, 0, 5});
    step(1);
    EXPECT_THAT(rigLog.events, ElementsAre("enter Stone", "stay Stone"));
}

TEST_F(Triggers, CollidersOfOneBodyNeverReportToEachOther) {
    GameObject& rig = object("Rig", {0, 0, 0});
    body(rig);
    box(rig, {2, 1, 2});
    GameObject& sensor = object("Sensor", {0, 0, 0}, &rig);
    // The sensor encloses the body's own box entirely, so they overlap at every step and only
    // their shared body keeps the log empty.
    box(sensor, {3, 3, 3}, true);
    TriggerLog& sensorLog = log(sensor);
    step(3);
    EXPECT_TRUE(sensorLog.events.empty());
}

// Leaving the world by hiding or disabling never sends an exit; coming back is a new enter.
struct LeaveCase {
    const char* name;
    // Called with back false to take one side out of the world and with true to bring it back.
    std::function<void(GameObject& trigger, GameObject& mover, bool back)> leave;
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerLeaving : public Triggers, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaving, LeavesWithoutExitAndComesBackWithEnter) {
    trigger = &object("Gate", {0, 0, 0});
    box(*trigger, {2, 2, 2}, true);
    gateLog = &log(*trigger);
    mover = &object("Cart", {0, 0, 0});
    box(*mover, {0.5f, 0.5f, 0.5f});
    body(*mover, true);
    step(3);
    GetParam().leave(*trigger, *mover, false);
    // These three steps apart must add nothing to the log, neither a stay nor an exit.
    step(3);
    EXPECT_THAT(gateLog->events, ElementsAre("enter Cart", "stay Cart", "stay Cart", "stay Cart"));
    gateLog->events.clear();
    GetParam().leave(*trigger, *mover, true);
    step(2);
    EXPECT_THAT(gateLog->events, ElementsAre("enter Cart", "stay Cart", "stay Cart"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerLeaving,
    ::testing::Values(LeaveCase{"HideTheVisitor",
                                [](GameObject&, GameObject& m, bool back) { m.setActive(back); }},
                      LeaveCase{"DisableTheTrigger",
                                [](GameObject& t, GameObject&, bool back) {
                                    // Only the collider is switched off; the gate and its log stay
                                    // active, so a wrongly sent exit would be recorded.
                                    t.getComponent<engine::BoxCollider>()->setEnabled(back);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, DestroyedVisitorSendsNoExit) {
    driveThrough();
    // The last move is s = 24, x = -0.53, so the cart is destroyed in the middle of the contact.
    step(25);
    ASSERT_EQ(gateLog->count("enter Cart"), 1);
    engine.destroy(*mover);
    // Forty more steps run well past s = 42, where the exit would have come. The mover pointer is
    // not used again after the destroy.
    step(40);
    EXPECT_EQ(gateLog->count("exit Cart"), 0);
}

TEST_F(Triggers, ACallbackHidingTheOtherSideStopsItsEvents) {
    driveThrough();
    // The gate hides the cart on its first contact; the cart hears nothing at all.
    gateLog->onEnter = [&](engine::Collider& other) { other.gameObject().setActive(false); };
    step(60);
    // Hiding works within the step: even the gate's own stay, which would follow the enter at
    // once, is dropped.
    EXPECT_THAT(gateLog->events, ElementsAre("enter Cart"));
    EXPECT_TRUE(cartLog->events.empty());
}

TEST_F(Triggers, TriggerFlagAndSizeChangesApplyAtTheNextStep) {
    GameObject& gate = object("Gate", {0, 0, 0});
    auto& gateBox = box(gate, {2, 2, 2});
    TriggerLog& gateLog = log(gate);
    GameObject& cart = object("Cart", {0.9f, 0, 0});
    box(cart, {0.5f, 0.5f, 0.5f});
    body(cart, true);
    // The boxes already overlap here, but neither is a trigger yet. The enter must come from the
    // flag alone, with nothing moved.
    step(2);
    EXPECT_TRUE(gateLog.events.empty());
    gateBox.isTrigger = true;
    step(1);
    EXPECT_THAT(gateLog.events, ElementsAre("enter Cart", "stay Cart"));
    // Shrunk to 1 m the gate no longer reaches the cart at x 0.65 to 1.15.
    gateBox.size = {1, 2, 2};
    step(1);
    // A contact ended by a new size does send an exit, unlike one ended by disabling the collider.
    EXPECT_THAT(gateLog.events, ElementsAre("enter Cart", "stay Cart", "exit Cart"));
}

TEST_F(Triggers, ScaleOfTheObjectSizesItsColliders) {
    GameObject& gate = object("Gate", {0, 0, 0});
    box(gate, {1, 1, 1}, true);
    // Scaled by 4, the gate reaches x = 2 and covers the cart at 1.45 to 1.95; unscaled it would
    // end at 0.5.
    gate.transform().setLocalScale({4, 1, 1});
    TriggerLog& gateLog = log(gate);
    GameObject& cart = object("Cart", {1.7f, 0, 0});
    box(cart, {0.5f, 0.5f, 0.5f});
    body(cart, true);
    step(1);
    EXPECT_THAT(gateLog.events, ElementsAre("enter Cart", "stay Cart"));
}

TEST_F(Triggers, SleepingBodyInATriggerStillStays) {
    ground();
    GameObject& zone = object("Zone", {0, 1, 0});
    box(zone, {4, 2, 4}, true);
    TriggerLog& zoneLog = log(zone);
    GameObject& crate = object("Crate", {0, 0.5f, 0});
    box(crate, {1, 1, 1});
    auto& crateBody = body(crate);
    step(300);
    // This makes sure that the body really fell asleep, or the count below would not cover the
    // case.
    EXPECT_TRUE(crateBody.isSleeping());
    // One stay for each step, from the first on, with no gap once the crate sleeps.
    EXPECT_EQ(zoneLog.count("stay Crate"), 300);
}

} // namespace
