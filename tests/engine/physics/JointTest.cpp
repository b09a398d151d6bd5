/*
 * Tests what joints hold, when they let go and what they report when set up wrongly. Most tests
 * place bodies, connect them through connectedBody and anchor, run fixed steps and then check both
 * holding() and the resulting motion, since either alone could be wrong. Tests that apply to both
 * joint types are parameterised; the swing tests need the axis settings of ConfigurableJoint.
 */
#include "PhysicsFixture.hpp"

#include <cmath>

using engine::GameObject;
using engine::Joint;
using engine::JointMotion;
using engine::LogCapture;
using engine::LogLevel;
using engine::Rigidbody;
using physicstest::PhysicsTest;
using physicstest::Vec3;

namespace {

struct Kind {
    const char* name;
    bool fixed;
    // Lets GoogleTest print the name in place of the raw bytes of the struct.
    friend void PrintTo(const Kind& c, std::ostream* os) { *os << c.name; }
};

class Joints : public PhysicsTest, public ::testing::WithParamInterface<Kind> {
protected:
    // Returns the common base, so the test bodies use just what both kinds share.
    Joint& joint(GameObject& o) {
        if (GetParam().fixed) {
            return o.addComponent<engine::FixedJoint>();
        }
        return o.addComponent<engine::ConfigurableJoint>();
    }
    float x(GameObject& o) { return o.transform().position().x; }
};

TEST_P(Joints, ClearingTheConnectedBodyLetsTheTowedBodyRestWhileThePullerMovesOn) {
    ground();
    GameObject& tractor = object("Tractor", {0, 0.5f, 0});
    box(tractor, {1, 1, 1});
    Rigidbody& puller = body(tractor);
    GameObject& trolley = object("Trolley", {-2, 0.5f, 0});
    box(trolley, {1, 1, 1});
    Rigidbody& towed = body(trolley);
    Joint& hitch = joint(trolley);
    hitch.connectedBody = &puller;
    // One metre ahead of the trolley's centre is x = -1, halfway to the tractor's centre at 0.
    hitch.anchor = {1, 0, 0};
    drive(tractor, [&](GameObject&, int) {
        // Set again at each step so that friction and the load cannot slow the tractor. The
        // vertical speed is passed through to leave gravity working, and the zero spin keeps it
        // from tipping.
        puller.setVelocity({3, puller.velocity().y, 0});
        puller.setAngularVelocity({0, 0, 0});
    });

    step(60);
    EXPECT_TRUE(hitch.holding());
    EXPECT_NEAR(x(tractor) - x(trolley), 2, 0.05f);
    // The trolley started at -2, so it was really towed and not just left at the right distance.
    EXPECT_GT(x(trolley), 0.5f);

    hitch.connectedBody = nullptr;
    // The joint gets one step to take up the cleared field.
    step(1);
    EXPECT_FALSE(hitch.holding());
    step(120);
    // Measured after friction had 120 steps to stop the trolley; 60 more show that it stays there.
    float rest = x(trolley);
    EXPECT_LT(glm::length(towed.velocity()), 0.01f);
    step(60);
    EXPECT_NEAR(x(trolley), rest, 1e-3f);
    EXPECT_GT(x(tractor) - x(trolley), 8);
    EXPECT_NEAR(trolley.transform().position().y, 0.5f, 0.02f);
}

TEST_P(Joints, WithoutAConnectedBodyTheBodyFallsFreely) {
    GameObject& crate = object("Crate", {0, 50, 0});
    box(crate, {1, 1, 1});
    Rigidbody& rb = body(crate);
    Joint& j = joint(crate);
    LogCapture captured;
    step(30);
    EXPECT_FALSE(j.holding());
    // Free fall without drag: gravity times the time of 30 fixed steps.
    EXPECT_NEAR(rb.velocity().y, -9.81f * 30 * engine::Time::fixedDeltaTime, 1e-3f);
    // An empty connectedBody is a normal state, unlike the misuses tested further down.
    EXPECT_EQ(captured.count(LogLevel::Error), 0);
}

TEST_P(Joints, HidingTheConnectedBodyDropsTheJointAndShowingItRestoresIt) {
    GameObject& post = object("Post", {0, 5, 0});
    Rigidbody& anchor = body(post, true);
    GameObject& lamp = object("Lamp", {0, 3, 0});
    box(lamp, {0.5f, 0.5f, 0.5f});
    body(lamp);
    Joint& j = joint(lamp);
    j.connectedBody = &anchor;
    step(30);
    EXPECT_TRUE(j.holding());
    EXPECT_NEAR(lamp.transform().position().y, 3, 1e-3f);
    post.setActive(false);
    // Checked before any step: hiding the object drops the joint at once.
    EXPECT_FALSE(j.holding());
    step(30);
    EXPECT_LT(lamp.transform().position().y, 2);
    // Back, the joint keeps the rest pose it took first and pulls the lamp up to it.
    post.setActive(true);
    // The lamp has fallen more than a metre, so the joint needs time to pull it back, and the
    // tolerance is wider than before.
    step(120);
    EXPECT_TRUE(j.holding());
    EXPECT_NEAR(lamp.transform().position().y, 3, 0.05f);
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, Joints,
                         ::testing::Values(Kind{"Fixed", true}, Kind{"Configurable", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ConfigurableJoints : public PhysicsTest {
protected:
    // A 2 m block hanging by the middle of its top face from a kinematic pivot, set swinging
    // about z; the widest swing in degrees.
    float widestSwing(JointMotion swing) {
        GameObject& pivot = object("Pivot", {0, 5, 0});
        Rigidbody& anchor = body(pivot, true);
        GameObject& bob = object("Bob", {0, 4, 0});
        box(bob, {2, 2, 2});
        Rigidbody& rb = body(bob);
        auto& j = bob.addComponent<engine::ConfigurableJoint>();
        j.connectedBody = &anchor;
        // The block's centre is at y = 4, so its top face at 5 meets the pivot.
        j.anchor = {0, 1, 0};
        j.angularZMotion = swing;
        j.angularZLimit = 10;
        // The joint takes its rest pose in this step, while the block hangs straight; the swing is
        // measured from there.
        step(1);
        // The two speeds belong together: 1 m below the pivot, a spin of 2 radians per second
        // means 2 m/s sideways. Other pairs would pull at the joint from the start.
        rb.setVelocity({2, 0, 0});
        rb.setAngularVelocity({0, 0, 2});
        float widest = 0;
        for (int i = 0; i < 60; ++i) {
            step(1);
            Vec3 p = bob.transform().position();
            // The angle from straight down, seen from the pivot: x = 0.5 and y = 4.134 give 30
            // degrees.
            widest = std::max(widest, glm::degrees(std::atan2(std::fabs(p.x), 5 - p.y)));
            EXPECT_NEAR(glm::length(p - Vec3(0, 5, 0)), 1, 0.01f) << "the linear axes hold";
        }
        return widest;
    }
};

TEST_F(ConfigurableJoints, FreeAxisSwingsFreely) {
    EXPECT_GT(widestSwing(JointMotion::Free), 30);
}

TEST_F(ConfigurableJoints, LimitedAxisStaysWithinItsLimit) {
    float widest = widestSwing(JointMotion::Limited);
    // The lower bound shows that the swing reached its limit of 10; the upper one leaves the
    // solver half a degree.
    EXPECT_GT(widest, 9);
    EXPECT_LT(widest, 10.5f);
}

TEST_F(ConfigurableJoints, LockedAxisDoesNotSwing) {
    EXPECT_LT(widestSwing(JointMotion::Locked), 0.1f);
}

// One wrong setup and the exact error it must log.
struct Misuse {
    const char* name;
    bool ownBody;
    bool connectToSelf;
    const char* message;
    friend void PrintTo(const Misuse& c, std::ostream* os) { *os << c.name; }
};

class JointMisuse : public PhysicsTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(JointMisuse, IsLoggedOnceAndHoldsNothing) {
    const Misuse& c = GetParam();
    GameObject& other = object("Other", {0, 0, 0});
    Rigidbody& otherBody = body(other, true);
    GameObject& o = object("Hitch", {0, 2, 0});
    // connectToSelf needs ownBody: otherwise this null would leave the joint unconnected, which is
    // no misuse.
    Rigidbody* own = c.ownBody ? &body(o) : nullptr;
    auto& j = o.addComponent<engine::FixedJoint>();
    j.connectedBody = c.connectToSelf ? own : &otherBody;
    LogCapture captured;
    step(3);
    EXPECT_FALSE(j.holding());
    // Three steps but one message, so the error is not repeated at each step.
    EXPECT_EQ(captured.count(LogLevel::Error), 1);
    EXPECT_TRUE(captured.contains(LogLevel::Error, c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JointMisuse,
    ::testing::Values(Misuse{"NoBody", false, false,
                             "The joint on Hitch has no Rigidbody on its object; it holds "
                             "nothing."},
                      Misuse{"OwnBody", true, true,
                             "The joint on Hitch is connected to its own body; it holds "
                             "nothing."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
