#include "PhysicsFixture.hpp"

#include <functional>
#include <string>

using engine::GameObject;
using engine::Ray;
using engine::physics::raycast;
using physicstest::PhysicsTest;
using physicstest::Vec3;

namespace {

class SceneryMoves;

struct Move {
    std::string name;
    std::function<void(SceneryMoves&)> apply;
    float distance; // to the first wall along the ray afterwards
};

// A wall 1 m thick at z = 5 inside a yard at the origin, beside a shed of the same yard (off the
// ray, and checked before the wall, so the two share their parent's check), a spare wall at z = 8
// and a bare post at z = 2, seen along +z from the origin. Each case moves the wall, or its
// parent or sibling, some way after the physics has placed it; the next query must see it there.
class SceneryMoves : public PhysicsTest, public ::testing::WithParamInterface<Move> {
public:
    float distance() {
        auto hit = raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100);
        return hit ? hit->distance : -1;
    }
    void fixedStep() { step(); }

    GameObject& yard = object("Yard", {0, 0, 0});
    GameObject& shed = object("Shed", {4, 0, 5}, &yard);
    GameObject& wall = object("Wall", {0, 0, 5}, &yard);
    GameObject& spare = object("Spare", {0, 0, 8});
    GameObject& post = object("Post", {0, 0, 2});

protected:
    void SetUp() override {
        box(shed, {2, 2, 1});
        box(wall, {2, 2, 1});
        box(spare, {2, 2, 1});
    }
};

TEST_P(SceneryMoves, AStaticColliderFollowsTheMove) {
    ASSERT_NEAR(distance(), 4.5f, 1e-4f);
    GetParam().apply(*this);
    EXPECT_NEAR(distance(), GetParam().distance, 1e-4f);
    step();
    EXPECT_NEAR(distance(), GetParam().distance, 1e-4f) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SceneryMoves,
    ::testing::Values(
        Move{"OwnLocalPosition",
             [](SceneryMoves& t) {
                 t.wall.transform().setLocalPosition({0, 0, 3});
             },
             2.5f},
        Move{"OwnWorldPosition",
             [](SceneryMoves& t) {
                 t.wall.transform().setPosition({0, 0, 6});
             },
             5.5f},
        Move{"CopiedPose",
             [](SceneryMoves& t) { t.wall.transform().copyLocalPose(t.post.transform()); }, 1.5f},
        Move{"ParentMoved",
             [](SceneryMoves& t) {
                 t.yard.transform().setLocalPosition({0, 0, -2});
             },
             2.5f},
        Move{"ParentTurnedAway",
             [](SceneryMoves& t) {
                 t.yard.transform().rotate({0, 90, 0});
             },
             7.5f},
        Move{"SiblingMovedAlone",
             [](SceneryMoves& t) {
                 t.shed.transform().setLocalPosition({6, 0, 5});
             },
             4.5f},
        Move{"ParentMovedAfterTheSiblingLeftIt",
             [](SceneryMoves& t) {
                 t.shed.setParent(&t.post, false);
                 t.yard.transform().setLocalPosition({0, 0, -2});
             },
             2.5f},
        // Followed in place, its check and its sibling's are brought up to date with it: the
        // parent they share must still be seen moving afterwards.
        Move{"ParentMovedAfterItMovedInPlace",
             [](SceneryMoves& t) {
                 t.wall.transform().setLocalPosition({0, 0, 3});
                 t.fixedStep();
                 t.yard.transform().setLocalPosition({0, 0, -1});
             },
             1.5f},
        Move{"ParentMovedAfterTheSiblingMovedInPlace",
             [](SceneryMoves& t) {
                 t.shed.transform().setLocalPosition({6, 0, 5});
                 t.fixedStep();
                 t.fixedStep();
                 t.yard.transform().setLocalPosition({0, 0, -2});
             },
             2.5f},
        Move{"ReparentedKeepingItsLocalPose",
             [](SceneryMoves& t) { t.wall.setParent(&t.post, false); }, 6.5f},
        // An equal write alone moves nothing; the move after it must still be seen.
        Move{"MovedAfterAnEqualWrite",
             [](SceneryMoves& t) {
                 t.wall.transform().setLocalPosition({0, 0, 5});
                 t.yard.transform().setLocalScale({1, 1, 1});
                 EXPECT_NEAR(t.distance(), 4.5f, 1e-4f);
                 t.fixedStep();
                 t.wall.transform().setLocalPosition({0, 0, 4});
             },
             3.5f}),
    [](const ::testing::TestParamInfo<Move>& info) { return info.param.name; });

} // namespace
