#include "PhysicsFixture.hpp"

using engine::GameObject;
using engine::QueryTriggers;
using engine::Ray;
using engine::physics::raycast;
using physicstest::PhysicsTest;
using physicstest::Vec3;

namespace {

class Raycasts : public PhysicsTest {
protected:
    // Along +z from the origin: a trigger at 3, a wall at 5, another at 10.
    void lineUp() {
        box(object("Mist", {0, 0, 3}), {2, 2, 1}, true);
        box(object("Near", {0, 0, 5}), {2, 2, 1});
        box(object("Far", {0, 0, 10}), {2, 2, 1});
    }
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(Raycasts, NearestColliderWinsAndTriggersArePassedThrough) {
    lineUp();
    auto hit = raycast(forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
}

TEST_F(Raycasts, TriggersAreHitWhenAskedFor) {
    lineUp();
    auto hit = raycast(forward, 100, QueryTriggers::Collide);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Mist");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
}

TEST_F(Raycasts, NothingBeyondTheDistanceOrWithoutADirection) {
    lineUp();
    EXPECT_FALSE(raycast(forward, 4));
    EXPECT_FALSE(raycast({{0, 0, 0}, {0, 0, 0}}, 100));
    EXPECT_FALSE(raycast(forward, -1));
    EXPECT_TRUE(raycast(forward)) << "no distance means as far as it goes";
}

TEST_F(Raycasts, NoPhysicsYetMeansNoHit) {
    EXPECT_FALSE(raycast(forward, 100));
}

TEST_F(Raycasts, AHitOnABodyNamesTheChildColliderOnItsOwnObject) {
    GameObject& house = object("House", {0, 0, 6});
    body(house, true);
    box(house, {4, 4, 1});
    GameObject& porch = object("Porch", {0, 0, -2}, &house);
    box(porch, {1, 1, 1});
    auto hit = raycast(forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &porch);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
    // A hidden part leaves the body: the ray goes on to the house itself.
    porch.setActive(false);
    hit = raycast(forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &house);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
}

TEST_F(Raycasts, SeesWhereCodeMovedThingsSinceTheLastStep) {
    GameObject& wall = object("Wall", {0, 0, 5});
    box(wall, {2, 2, 1});
    step(1);
    wall.transform().setPosition({0, 0, 8});
    auto hit = raycast(forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);
}

// Ray after ray with no step between: each sees what code changed since the one before, by the
// wall's own settings, a parent's move, a new parent or hiding.
TEST_F(Raycasts, EachRaySeesWhatChangedSinceTheRayBefore) {
    GameObject& base = object("Base", {0, 0, 0});
    GameObject& wall = object("Wall", {0, 0, 5});
    auto& shape = box(wall, {2, 2, 1});
    wall.setParent(&base);
    GameObject& other = object("Other", {0, 0, 2});
    auto distance = [&] {
        auto hit = raycast(forward, 100);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-4f);
    EXPECT_NEAR(distance(), 4.5f, 1e-4f);
    shape.size = {2, 2, 3};
    EXPECT_NEAR(distance(), 3.5f, 1e-4f);
    base.transform().setPosition({0, 0, 1});
    EXPECT_NEAR(distance(), 4.5f, 1e-4f);
    wall.setParent(&other, false);
    EXPECT_NEAR(distance(), 5.5f, 1e-4f);
    other.setActive(false);
    EXPECT_EQ(distance(), -1.0f);
}

} // namespace

// A batch of rays (a camera feeling its way) is synced for its first ray: they all see what
// changed before the batch, and after it each ray sees changes again.
TEST_F(Raycasts, RaysInABatchSeeWhatChangedBeforeIt) {
    GameObject& wall = object("Wall", {0, 0, 5});
    box(wall, {2, 2, 1});
    auto distance = [&] {
        auto hit = raycast(forward, 100);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-4f);
    wall.transform().setPosition({0, 0, 3});
    {
        engine::physics::RaycastBatch batch;
        EXPECT_NEAR(distance(), 2.5f, 1e-4f);
        {
            engine::physics::RaycastBatch inner;
            EXPECT_NEAR(distance(), 2.5f, 1e-4f);
        }
        EXPECT_NEAR(distance(), 2.5f, 1e-4f);
    }
    wall.transform().setPosition({0, 0, 6});
    EXPECT_NEAR(distance(), 5.5f, 1e-4f);
    {
        engine::physics::RaycastBatch again;
        wall.transform().setPosition({0, 0, 8});
        EXPECT_NEAR(distance(), 7.5f, 1e-4f) << "a batch's first ray syncs";
    }
}
