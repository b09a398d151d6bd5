/*
 * Steps bodies through falling, freezing, pushing, sleeping and rebuilding, and compares the
 * outcome with figures worked out by hand. The tests build a scene from the fixture's helpers, let
 * the step helper advance the physics a fixed number of times, then read the transform, the body
 * or a ray. Settings such as mass or centre of mass are written first and given one step to reach
 * the body before the part being measured begins.
 */
#include "PhysicsFixture.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <btBulletDynamicsCommon.h>

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using physicstest::PhysicsTest;
using physicstest::Vec3;

namespace {

// The figures below take 60 steps to the second, so 30 steps are half a second.
constexpr float dt = engine::Time::fixedDeltaTime;
constexpr float g = 9.81f;

class Bodies : public PhysicsTest {
protected:
    // A 1 m box at the origin that nothing pulls or slows.
    Rigidbody& puck() {
        GameObject& o = object("Puck", {0, 0, 0});
        box(o, {1, 1, 1});
        Rigidbody& rb = body(o);
        // With no gravity and no angular drag, a speed set by a test stays as it was set, so the
        // expected positions are plain speed times time.
        rb.useGravity = false;
        rb.angularDrag = 0;
        return rb;
    }
};

TEST_F(Bodies, FallAndComeToRestOnScenery) {
    ground();
    GameObject& crate = object("Crate", {0, 5, 0});
    box(crate, {1, 1, 1});
    Rigidbody& rb = body(crate);
    // Half a second of free fall covers about 1.27 m, so the crate is near y = 3.73 and has not
    // yet met the ground.
    step(30);
    EXPECT_LT(crate.transform().position().y, 4.0f);
    EXPECT_LT(rb.velocity().y, -2.0f);
    // The 4.5 m drop takes about 57 steps in all, which leaves some two seconds to settle. At rest
    // the centre stands half a box above the ground.
    step(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 1e-3f);
}

TEST_F(Bodies, FreezeStopsAFallingBodyAndReleaseLetsItFallAgain) {
    GameObject& crate = object("Crate", {0, 50, 0});
    box(crate, {1, 1, 1});
    Rigidbody& rb = body(crate);
    step(30);
    ASSERT_LT(rb.velocity().y, -4.0f);

    rb.isKinematic = true;
    // The height to hold is read after a step with the flag on, so that the switch itself is not
    // measured.
    step(1);
    float held = crate.transform().position().y;
    EXPECT_EQ(rb.velocity(), Vec3(0, 0, 0));
    step(30);
    EXPECT_EQ(crate.transform().position().y, held);

    // Moved while frozen, it keeps no speed from the move.
    crate.transform().setPosition({0, held - 5, 0});
    // The frozen body must take up the new place before it is released. Read as a speed, 5 m in
    // one step would be 300 m/s.
    step(1);
    held -= 5;
    rb.isKinematic = false;
    step(1);
    // It starts again from rest: one step of gravity.
    EXPECT_NEAR(rb.velocity().y, -g * dt, 1e-4f);
    EXPECT_LT(crate.transform().position().y, held);
    step(30);
    EXPECT_NEAR(rb.velocity().y, -g * 31 * dt, 1e-3f);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushesOthers) {
    ground();
    GameObject& crate = object("Crate", {0, 0.5f, 0});
    box(crate, {1, 1, 1});
    body(crate);
    GameObject& blade = object("Blade", {-3, 0.5f, 0});
    box(blade, {0.5f, 1, 2});
    body(blade, true);
    // The step number starts at 0, so 100 steps end with s = 99. The blade's face starts at x =
    // -2.75 and reaches the crate's side at -0.5 after 2.25 m, about 45 steps in.
    drive(blade, [](GameObject& o, int s) {
        o.transform().setPosition({-3 + 0.05f * static_cast<float>(s), 0.5f, 0});
    });
    step(100);
    // The blade stands at x = 1.95 with its face at 2.2; the crate was shoved ahead of it.
    EXPECT_FLOAT_EQ(blade.transform().position().x, -3 + 0.05f * 99);
    EXPECT_GT(crate.transform().position().x, 2.2f);
}

// A body below another body (a towed implement under its tractor) keeps the pose its own step
// gave it, even when it comes before its parent in the physics' list (a body made earlier went).
TEST_F(Bodies, ABodyUnderAMovingBodyIsNotDraggedAlong) {
    GameObject& first = object("First", {0, 0, 20});
    box(first, {1, 1, 1});
    body(first).useGravity = false;
    Rigidbody& tractor = puck();
    GameObject& trailer = object("Trailer", {0, 0, -3}, &tractor.gameObject());
    box(trailer, {1, 1, 1});
    body(trailer).useGravity = false;
    // All three bodies have to be in the physics before the first one goes, or its removal could
    // not upset their order.
    step();
    engine.destroyImmediate(first);
    tractor.setVelocity({2, 0, 0});
    step(30);
    EXPECT_NEAR(tractor.transform().position().x, 1, 0.05f);
    // Carried along as a plain child, the trailer would stand at x = 1 with the tractor.
    EXPECT_NEAR(trailer.transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(trailer.transform().position().z, -3, 1e-4f);
}

TEST_F(Bodies, MovingADynamicBodysTransformMovesItAndKeepsItsVelocity) {
    Rigidbody& rb = puck();
    engine::Transform& t = rb.transform();
    rb.setVelocity({1, 0, 0});
    step(10);
    EXPECT_NEAR(t.position().x, 10 * dt, 1e-5f);
    t.setPosition({5, 2, 0});
    step(1);
    // The step starts from the new place and still adds its own 1 m/s of travel.
    EXPECT_NEAR(t.position().x, 5 + dt, 1e-5f);
    EXPECT_EQ(t.position().y, 2.0f);
    EXPECT_EQ(rb.velocity(), Vec3(1, 0, 0));
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    float expected; // speed after one step of a push of 10 along x
    // GoogleTest finds this through the argument's type and prints the case's name in place of its
    // raw bytes.
    friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
};

class Forces : public Bodies, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, PushByMode) {
    const ForceCase& c = GetParam();
    Rigidbody& rb = puck();
    rb.mass = c.mass;
    // The mass has to reach the body before the push that is divided by it.
    step(1);
    rb.addForce({10, 0, 0}, c.mode);
    step(1);
    EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f);
    step(1);
    EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << "forces last one step";
}

// Force and Impulse are divided by the mass, the other two are not; Force and Acceleration are
// also spread over time, hence the dt. For 2 kg, a Force of 10 gives 5 m/s², or about 0.083 m/s
// after one step. A mass of zero counts as 1e-4, which makes 100000 m/s.
INSTANTIATE_TEST_SUITE_P(
    Modes, Forces,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2, 5 * dt},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 2, 10 * dt},
                      ForceCase{"Impulse", ForceMode::Impulse, 2, 5},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 2, 10},
                      ForceCase{"ZeroMassCountsAsTiny", ForceMode::Impulse, 0, 10 / 1e-4f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, DragSlowsByTheUsualRule) {
    Rigidbody& rb = puck();
    rb.drag = 3;
    rb.setVelocity({10, 0, 0});
    step(1);
    // This gives 10 / 1.05 = 9.524. The tolerance is tight enough to tell it from 10 * (1 - 0.05)
    // = 9.5 and from exponential decay at 9.512.
    EXPECT_NEAR(rb.velocity().x, 10 / (1 + 3 * dt), 1e-3f);
}

TEST_F(Bodies, CentreOfMassOffsetTurnsTheBodyAboutIt) {
    Rigidbody& rb = puck();
    engine::Transform& t = rb.transform();
    rb.centerOfMass = {1, 0, 0};
    step(1);
    // Only a spin is set, so the centre of mass itself stays put while the origin circles it.
    rb.setAngularVelocity({0, glm::pi<float>(), 0});
    step(60);
    // Half a turn about the centre of mass at x = 1 takes the origin to x = 2.
    EXPECT_NEAR(t.position().x, 2, 1e-3f);
    EXPECT_NEAR(t.position().z, 0, 1e-3f);
}

TEST_F(Bodies, CanSleepFalseKeepsABodyAwake) {
    ground();
    GameObject& idle = object("Idle", {-2, 0.5f, 0});
    box(idle, {1, 1, 1});
    Rigidbody& idleBody = body(idle);
    // The boxes stand 4 m apart because Bullet puts touching bodies to sleep as a group, and the
    // wakeful one would keep the other up.
    GameObject& driven = object("Driven", {2, 0.5f, 0});
    box(driven, {1, 1, 1});
    Rigidbody& drivenBody = body(driven);
    drivenBody.canSleep = false;
    step(300);
    EXPECT_TRUE(idleBody.isSleeping());
    EXPECT_FALSE(drivenBody.isSleeping());
    idleBody.wakeUp();
    EXPECT_FALSE(idleBody.isSleeping());
}

// Counts the Bullet steps it runs in.
struct CountingAction : btActionInterface {
    int steps = 0;
    void updateAction(btCollisionWorld*, btScalar) override { ++steps; }
    void debugDraw(btIDebugDraw*) override {}
};

TEST_F(Bodies, AnActionStepsWithItsBodyWhileTheBodyIsInTheWorld) {
    GameObject& car = object("Car", {0, 0, 0});
    box(car, {1, 1, 1});
    Rigidbody& rb = body(car);
    CountingAction action;
    rb.addAction(action);
    // A body enters the world at a step, not when it is made, but hiding it below takes it out at
    // once.
    EXPECT_EQ(rb.world(), nullptr);
    step(3);
    ASSERT_NE(rb.world(), nullptr);
    EXPECT_NE(rb.bulletBody().getBroadphaseHandle(), nullptr);
    EXPECT_EQ(action.steps, 3);
    car.setActive(false);
    EXPECT_EQ(rb.world(), nullptr);
    step(2);
    EXPECT_EQ(action.steps, 3);
    car.setActive(true);
    rb.isKinematic = true; // a rebuild keeps the action too
    step(2);
    EXPECT_EQ(action.steps, 5);
    // The action is a local and is destroyed before the fixture's bodies, so it must be off the
    // body by the end of the test.
    rb.removeAction(action);
    step(1);
    EXPECT_EQ(action.steps, 5);
}

TEST_F(Bodies, ChildCollidersMovedByCodeMoveWithinTheBody) {
    GameObject& rig = object("Rig", {0, 2, 0});
    body(rig, true);
    GameObject& blade = object("Blade", {0, 0, 0}, &rig);
    box(blade, {1, 1, 1});
    step(1);
    blade.transform().setLocalPosition({0, -1.5f, 0});
    // No step comes between the move and the ray, so the query itself has to bring the child up to
    // date: centre at 2 - 1.5 = 0.5, top at 1.
    auto hit = engine::physics::raycast({{0, 10, 0}, {0, -1, 0}}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &blade);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-4f);
}

TEST_F(Bodies, AChildTakenOffItsBodyStaysBehindAsScenery) {
    GameObject& rig = object("Rig", {0, 2, 0});
    body(rig, true);
    GameObject& blade = object("Blade", {0, -1.5f, 0}, &rig);
    box(blade, {1, 1, 1});
    step(1);
    blade.setParent(nullptr);
    // With the rig away at x = 10, a ray down x = 0 can only meet the blade if it was left behind.
    rig.transform().setPosition({10, 2, 0});
    step(1);
    EXPECT_EQ(blade.getComponent<engine::Collider>()->attachedRigidbody(), nullptr);
    auto hit = engine::physics::raycast({{0, 10, 0}, {0, -1, 0}}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &blade);
}

TEST_F(Bodies, SceneryGivenABodyStartsToFall) {
    GameObject& crate = object("Crate", {0, 5, 0});
    box(crate, {1, 1, 1});
    step(10);
    // The comparison is exact because a collider without a body must not move at all.
    EXPECT_EQ(crate.transform().position().y, 5);
    body(crate);
    step(10);
    EXPECT_LT(crate.transform().position().y, 5);
}

} // namespace

TEST_F(Bodies, ASecondBodyOnOneObjectIsRefused) {
    engine::LogCapture log;
    GameObject& crate = object("Crate", {0, 5, 0});
    box(crate, {1, 1, 1});
    Rigidbody& first = body(crate);
    Rigidbody& second = body(crate);
    step(10);
    EXPECT_NE(first.world(), nullptr);
    EXPECT_EQ(second.world(), nullptr);
    // One error over ten steps: the refusal is logged once, not again at each step.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.containsSubstring(
        engine::LogLevel::Error, "'Crate' already has a Rigidbody; the second one is refused"));
    EXPECT_LT(crate.transform().position().y, 5.0f); // the first one still moves it
}
