/*
 * Checks how poses are written, read back, inherited and tracked. Local poses combine down the
 * parent chain into world poses, which are kept between reads, so several tests read, change a
 * parent and read again. Change tracking works with checkpoints: a test takes a number from
 * poseCheckpoint, acts, and asks a transform whether it changed since. Expected positions rest on
 * one convention, that a yaw of 90 degrees turns +Z to +X and +X to -Z.
 */
#include "engine/core/Math.hpp"
#include "support/EngineFixture.hpp"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using testsupport::EngineTest;

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerAnglesReadBackNormalisedFromWhatWasWritten) {
    struct Case {
        float written, read;
    };
    auto& o = make("o");
    // Whole turns are taken off or added until the angle lies in 0 to 360: 725 - 720 gives 5, and
    // -300 + 360 gives 60. The 1.9999 must come back unrounded.
    for (Case c : {Case{-1, 359}, Case{2, 2}, Case{0, 0}, Case{360, 0}, Case{-360, 0}, Case{725, 5},
                   Case{1.9999f, 1.9999f}, Case{-0.0001f, 359.9999f}, Case{-300, 60}}) {
        o.transform().setLocalEulerAngles({0, 0, c.written});
        EXPECT_NEAR(o.transform().localEulerAngles().z, c.read, 1e-3) << c.written;
        EXPECT_GE(o.transform().localEulerAngles().z, 0);
        // The upper end is excluded, so a written 360 has to read as 0.
        EXPECT_LT(o.transform().localEulerAngles().z, 360);
    }
    // A tiny positive angle stays tiny rather than coming back as almost 360.
    o.transform().setLocalEulerAngles({0, 0, 1e-6f});
    EXPECT_LT(o.transform().localEulerAngles().z, 2);
}

// Y is up and Z is forward, so a quarter turn about Y makes the object face along +X.
TEST_F(TransformTest, RotationsFollowYUpZForward) {
    auto& o = make("o");
    o.transform().setLocalEulerAngles({0, 90, 0});
    engine::Vec3 f = o.transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-6);
    EXPECT_NEAR(f.z, 0, 1e-6);
    // Without a space argument the move follows the object's own axes: 2 along its Z is 2 along
    // world X after the turn.
    o.transform().translate({0, 0, 2});
    EXPECT_NEAR(o.transform().position().x, 2, 1e-5);

    // The angles are already within 0 to 360, so the trip through a quaternion must return the
    // same numbers: 350 may not come back as -10, nor 270 as -90.
    for (engine::Vec3 e :
         {engine::Vec3(10, 20, 30), engine::Vec3(350, 100, 5), engine::Vec3(0, 270, 0)}) {
        engine::Vec3 back = engine::math::toEuler(engine::math::fromEuler(e));
        EXPECT_NEAR(back.x, e.x, 1e-3);
        EXPECT_NEAR(back.y, e.y, 1e-3);
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}

// A root moves by its local pose alone: what was read of its world pose before, and of its
// children's, must not be read again.
TEST_F(TransformTest, TranslatingARootMovesItAndItsChildrenAtOnce) {
    auto& root = make("root");
    auto& child = make("child");
    child.setParent(&root);
    // Set after the parenting, so the child's offset is exactly one unit along the root's X,
    // whatever setParent did to its local pose.
    child.transform().setLocalPosition({1, 0, 0});
    root.transform().setLocalEulerAngles({0, 90, 0});
    struct Case {
        engine::Vec3 delta;
        engine::Space space;
        engine::Vec3 root;
    };
    // The cases build on each other: the first takes the root to {2, 0, 0}, and the second lifts
    // it by 1 from there. The child is read before each move so that a kept world pose exists
    // which the move must replace.
    for (Case c : {Case{{0, 0, 2}, engine::Space::Self, {2, 0, 0}},
                   Case{{0, 1, 0}, engine::Space::World, {2, 1, 0}}}) {
        (void)child.transform().position();
        root.transform().translate(c.delta, c.space);
        engine::Vec3 r = root.transform().position();
        engine::Vec3 k = child.transform().position();
        EXPECT_NEAR(glm::length(r - c.root), 0, 1e-5);
        // The root's yaw of 90 turns the child's local {1, 0, 0} into {0, 0, -1}, so after the
        // first move the child stands at {2, 0, -1}.
        EXPECT_NEAR(glm::length(k - (c.root + engine::Vec3(0, 0, -1))), 0, 1e-5);
    }
}

TEST_F(TransformTest, LookAtForwardAndMoveTowards) {
    auto& o = make("o");
    o.transform().setPosition({0, 0, 0});
    o.transform().lookAt({0, 10, 10});
    engine::Vec3 f = o.transform().forward();
    // The direction {0, 10, 10} has equal y and z parts, so each is the square root of 0.5 once
    // scaled to length 1.
    EXPECT_NEAR(f.y, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5);

    o.transform().setForward({-1, 0, 0});
    EXPECT_NEAR(o.transform().forward().x, -1, 1e-5);

    // The target is 5 away. A step of 2 stops 2 along the way; a step of 6 would overshoot and
    // must land on the target itself, hence the exact comparison.
    engine::Vec3 p = engine::math::moveTowards(engine::Vec3(0), engine::Vec3(3, 4, 0), 2);
    EXPECT_NEAR(glm::length(p), 2, 1e-5);
    EXPECT_EQ(engine::math::moveTowards(engine::Vec3(0), engine::Vec3(3, 4, 0), 6),
              engine::Vec3(3, 4, 0));
    // lerp holds its factor at 1, so 2.0 gives the end value 10, while lerpUnclamped carries on to
    // 20.
    EXPECT_FLOAT_EQ(engine::math::lerp(0.0f, 10.0f, 2.0f), 10);
    EXPECT_FLOAT_EQ(engine::math::lerpUnclamped(0.0f, 10.0f, 2.0f), 20);
}

TEST_F(TransformTest, ChildPoseFollowsParent) {
    auto& parent = make("p");
    auto& child = make("c", &parent);
    parent.transform().setPosition({1, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, 1});
    engine::Vec3 w = child.transform().position();
    // Scale comes first, then rotation, then translation: {0, 0, 1} doubles to {0, 0, 2}, turns to
    // {2, 0, 0} and shifts by the parent's 1 to x = 3.
    EXPECT_NEAR(w.x, 3, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    child.transform().setPosition({1, 0, 4});
    // The same steps backwards: {1, 0, 4} less the parent's position is {0, 0, 4}, turned back it
    // is {-4, 0, 0}, and halved it gives x = -2.
    EXPECT_NEAR(child.transform().localPosition().x, -2, 1e-5);
}

// Every way of moving an object, and of moving it under another parent or into another scene,
// is seen by a reader that took a checkpoint before it: on the object itself, and as a move of
// the world pose of everything below it.
TEST_F(TransformTest, EveryChangeIsSeenOnTheObjectAndBelowIt) {
    // One way to change `o`. `elsewhere` is a root outside its tree that serves as the new parent
    // or as the pose to copy from.
    struct Change {
        const char* name;
        std::function<void(engine::GameObject&, engine::GameObject& elsewhere)> apply;
    };
    // A new way of changing a pose belongs in this list. Some entries leave the numbers of the
    // world pose alone, such as toTheRoot with the parent at the origin, and must still count as a
    // change.
    const std::vector<Change> changes{
        {"setLocalPosition",
         [](auto& o, auto&) {
             o.transform().setLocalPosition({1, 2, 3});
         }},
        {"setLocalRotation",
         [](auto& o, auto&) {
             o.transform().setLocalRotation(engine::math::fromEuler({0, 9, 0}));
         }},
        {"setLocalEulerAngles",
         [](auto& o, auto&) {
             o.transform().setLocalEulerAngles({5, 0, 0});
         }},
        {"setLocalScale",
         [](auto& o, auto&) {
             o.transform().setLocalScale({2, 2, 2});
         }},
        {"setPosition",
         [](auto& o, auto&) {
             o.transform().setPosition({4, 0, 0});
         }},
        {"setRotation",
         [](auto& o, auto&) {
             o.transform().setRotation(engine::math::fromEuler({0, 0, 7}));
         }},
        {"setEulerAngles",
         [](auto& o, auto&) {
             o.transform().setEulerAngles({0, 30, 0});
         }},
        {"setForward",
         [](auto& o, auto&) {
             o.transform().setForward({1, 0, 0});
         }},
        {"lookAt",
         [](auto& o, auto&) {
             o.transform().lookAt({0, 5, 5});
         }},
        {"translateSelf",
         [](auto& o, auto&) {
             o.transform().translate({0, 0, 1});
         }},
        {"translateWorld",
         [](auto& o, auto&) {
             o.transform().translate({0, 1, 0}, engine::Space::World);
         }},
        {"rotateYaw",
         [](auto& o, auto&) {
             o.transform().rotate({0, 15, 0});
         }},
        {"rotateSelf",
         [](auto& o, auto&) {
             o.transform().rotate({10, 15, 0});
         }},
        {"rotateWorld",
         [](auto& o, auto&) {
             o.transform().rotate({0, 0, 20}, engine::Space::World);
         }},
        {"copyLocalPose",
         [](auto& o, auto& elsewhere) { o.transform().copyLocalPose(elsewhere.transform()); }},
        {"setParent", [](auto& o, auto& elsewhere) { o.setParent(&elsewhere); }},
        {"setParentKeepingLocalPose",
         [](auto& o, auto& elsewhere) { o.setParent(&elsewhere, false); }},
        {"toTheRoot", [](auto& o, auto&) { o.setParent(nullptr); }},
        {"dontDestroyOnLoad",
         [&](auto& o, auto&) {
             // Detaching is itself a change, so a second checkpoint follows it. Without that, the
             // check below would pass even if the move to the other scene went unnoticed.
             o.setParent(nullptr);
             std::uint64_t checkpoint = engine::poseCheckpoint();
             engine.dontDestroyOnLoad(o);
             EXPECT_TRUE(o.transform().ownPoseChangedSince(checkpoint));
         }},
    };
    // Each round makes new objects with the same names as before, so they are told apart by
    // reference, not by name.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        auto& top = make("top");
        auto& o = make("o", &top);
        auto& child = make("child", &o);
        auto& grandchild = make("grandchild", &child);
        auto& sibling = make("sibling", &top);
        auto& elsewhere = make("elsewhere");
        // Being off the origin makes copyLocalPose and the parenting that keeps the local pose
        // give `o` a really different place.
        elsewhere.transform().setLocalPosition({0, 3, 0});
        // Taken after the setup, because creating, parenting and placing the objects are changes
        // too.
        std::uint64_t checkpoint = engine::poseCheckpoint();
        change.apply(o, elsewhere);
        EXPECT_TRUE(o.transform().ownPoseChangedSince(checkpoint));
        EXPECT_TRUE(o.transform().movedSince(checkpoint));
        // Descendants move in the world while their own local pose stays as it was, and the two
        // questions must tell these apart.
        for (auto* below : {&child, &grandchild}) {
            EXPECT_TRUE(below->transform().movedSince(checkpoint));
            EXPECT_FALSE(below->transform().ownPoseChangedSince(checkpoint));
        }
        // Nothing above or beside `o` may be marked, not even the object it was hung under or
        // copied from.
        for (auto* other : {&top, &sibling, &elsewhere}) {
            EXPECT_FALSE(other->transform().movedSince(checkpoint));
        }
        EXPECT_GT(engine::lastPoseChange(), checkpoint);
    }
}

// A read may fill the kept world poses, but that must not count as a change, or readers that watch
// for movement would wake for nothing.
TEST_F(TransformTest, ReadingPosesMovesNothing) {
    auto& parent = make("p");
    auto& child = make("c", &parent);
    parent.transform().setPosition({1, 2, 3});
    child.transform().setLocalEulerAngles({0, 45, 0});
    std::uint64_t checkpoint = engine::poseCheckpoint();
    for (auto* o : {&parent, &child}) {
        const engine::Transform& t = o->transform();
        (void)t.position();
        (void)t.rotation();
        (void)t.eulerAngles();
        (void)t.lossyScale();
        (void)t.forward();
        (void)t.transformPoint({1, 0, 0});
        (void)t.inverseTransformPoint({1, 0, 0});
        (void)t.localToWorldMatrix();
        // Looking at its own position turns nothing.
        o->transform().lookAt(t.position());
        EXPECT_FALSE(t.movedSince(checkpoint));
    }
    // A checkpoint equals the number of the latest change at that moment, so equality here means
    // no change anywhere, not just on these two objects.
    EXPECT_EQ(engine::lastPoseChange(), checkpoint);
}

// The kept world poses and matrices follow every change above them, also a second change before
// anyone read the first, and one after a child was read in between.
TEST_F(TransformTest, KeptWorldPosesFollowTheParents) {
    auto& top = make("top");
    auto& middle = make("middle", &top);
    auto& leaf = make("leaf", &middle);
    auto& other = make("other");
    leaf.transform().setLocalPosition({0, 0, 1});
    // Position and matrix are checked separately, so one that was refreshed cannot hide the other
    // being stale.
    auto expectPlaced = [&](engine::Vec3 position) {
        EXPECT_NEAR(glm::distance(leaf.transform().position(), position), 0, 1e-5f);
        glm::vec4 fromMatrix = leaf.transform().localToWorldMatrix() * glm::vec4(0, 0, 0, 1);
        EXPECT_NEAR(glm::distance(engine::Vec3(fromMatrix), position), 0, 1e-5f);
    };
    expectPlaced({0, 0, 1});
    top.transform().setLocalPosition({1, 0, 0});
    middle.transform().setLocalScale({2, 2, 2});
    // The leaf's offset of 1 is doubled by the middle's scale, and the top adds 1 in x.
    expectPlaced({1, 0, 2});
    // The middle is read between two changes of the top while the leaf is not. The second change
    // must still reach the leaf, although it was already out of date.
    top.transform().setLocalPosition({2, 0, 0});
    (void)middle.transform().position();
    top.transform().setLocalEulerAngles({0, 90, 0});
    // The yaw turns the scaled offset {0, 0, 2} into {2, 0, 0}, added to the top's x of 2.
    expectPlaced({4, 0, 0});
    other.transform().setLocalPosition({0, 10, 0});
    // Passing false keeps the middle's local pose, so it jumps to the new parent and the leaf goes
    // with it.
    middle.setParent(&other, false);
    expectPlaced({0, 10, 2});
    other.transform().setLocalPosition({0, 20, 0});
    expectPlaced({0, 20, 2});
}
