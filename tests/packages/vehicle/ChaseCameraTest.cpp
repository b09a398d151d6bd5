#include "VehicleFixture.hpp"

#include <cmath>

namespace vehicletest {
namespace {

using vehicle::CameraView;
using vehicle::ChaseCamera;

float horizontalDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

class Camera : public VehicleTest {
protected:
    Camera() : target(make("Rig")), camera(make("Cam").addComponent<ChaseCamera>()) {
        target.setTag("Player");
        vehicle::hooks().click = [this] { ++clicks; };
    }

    Vec3 cam() const { return camera.transform().position(); }

    void giveTargetABody() {
        target.setActive(false);
        target.addComponent<engine::BoxCollider>().size = {2, 3, 4};
        target.addComponent<engine::Rigidbody>().isKinematic = true;
        target.setActive(true);
    }

    GameObject& target;
    ChaseCamera& camera;
    int clicks = 0;
};

TEST_F(Camera, ItSitsBehindAndAboveThePlayerLookingAtIt) {
    target.transform().setPosition({10, 2, 10});
    step();
    EXPECT_EQ(camera.target(), &target);
    EXPECT_NEAR(glm::length(cam() - Vec3(10, 4.5f, 4)), 0, 1e-4f);
    Vec3 look = glm::normalize(Vec3(10, 3, 10) - cam());
    EXPECT_NEAR(glm::dot(camera.transform().forward(), look), 1, 1e-5f);

    // Driving on at 8 m/s along +z: the distance holds exactly, the height with it.
    for (int i = 0; i < 120; ++i) {
        target.transform().translate({0, 0, 8 * frame});
        step(1, frame);
        ASSERT_NEAR(horizontalDistance(cam(), target.transform().position()), 6, 1e-3f);
        ASSERT_NEAR(cam().y, 4.5f, 1e-3f);
    }
}

TEST_F(Camera, HeadingAndHeightFollowSmoothly) {
    step();
    target.transform().setEulerAngles({0, 90, 0}); // now facing +x
    target.transform().setPosition({0, 3, 0});
    step();
    // Only a part of the way round and up at first.
    EXPECT_GT(cam().z, -6.01f);
    EXPECT_LT(cam().z, -5.5f);
    EXPECT_LT(cam().y, 3);
    seconds(4);
    EXPECT_NEAR(glm::length(cam() - Vec3(-6, 5.5f, 0)), 0, 0.01f);

    // The detach button's view: farther and higher, the distance at once, the height smoothly.
    camera.distance = 7;
    camera.height = 4;
    step();
    EXPECT_NEAR(horizontalDistance(cam(), target.transform().position()), 7, 1e-4f);
    EXPECT_LT(cam().y, 7);
    seconds(4);
    EXPECT_NEAR(glm::length(cam() - Vec3(-7, 7, 0)), 0, 0.01f);
}

TEST_F(Camera, StaticWallsPullItInBodiesDoNot) {
    ground();
    // The look point lies inside the player's own body.
    giveTargetABody();
    GameObject& crate = make("Crate", nullptr, false);
    crate.transform().setPosition({0, 1.5f, -3});
    crate.addComponent<engine::BoxCollider>().size = {4, 1, 0.2f};
    crate.addComponent<engine::Rigidbody>().isKinematic = true;
    crate.setActive(true);
    step();
    EXPECT_NEAR(glm::length(cam() - Vec3(0, 2.5f, -6)), 0, 1e-4f);

    GameObject& wall = make("Wall");
    wall.transform().setPosition({0, 2, -4});
    wall.addComponent<engine::BoxCollider>().size = {10, 10, 0.5f};
    step();
    // On the line from the look point (0, 1, 0), just in front of the wall's face at z = -3.75.
    EXPECT_NEAR(cam().z, -3.75f + 0.2f * 6 / std::sqrt(6.0f * 6 + 1.5f * 1.5f), 1e-3f);
    Vec3 way = glm::normalize(cam() - Vec3(0, 1, 0));
    EXPECT_NEAR(glm::dot(way, glm::normalize(Vec3(0, 1.5f, -6))), 1, 1e-5f);
}

// A post just beside the line from the look point to the camera, and a roof over it, each stop
// the camera in front of them, whether or not the player has a body (with one the camera sweeps
// for scenery near its way before any ray).
class AroundThePlayer : public Camera, public testing::WithParamInterface<bool> {};

TEST_P(AroundThePlayer, APostBesideTheLineAndARoofOverItPullItIn) {
    ground();
    if (GetParam()) {
        giveTargetABody();
    }
    step();
    ASSERT_NEAR(glm::length(cam() - Vec3(0, 2.5f, -6)), 0, 1e-4f);

    GameObject& post = make("Post");
    post.transform().setPosition({0.35f, 2, -4});
    post.addComponent<engine::BoxCollider>().size = {0.3f, 4, 0.3f};
    step();
    EXPECT_GT(cam().z, -4 + 0.15f) << "in front of the post";
    EXPECT_LT(cam().z, -3);
    post.setActive(false);
    step();
    EXPECT_NEAR(cam().z, -6, 1e-3f) << "back once it is gone";

    GameObject& roof = make("Roof");
    roof.transform().setPosition({0, 2.2f, -5});
    roof.addComponent<engine::BoxCollider>().size = {6, 0.3f, 4};
    step();
    EXPECT_GT(cam().z, -3.1f) << "under the roof's edge, not above it";
    EXPECT_LT(cam().y, 2.05f);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutABody, AroundThePlayer, testing::Bool());

// Moves its object to `to` in the frame's update, after the physics step.
class Mover : public engine::Behaviour {
public:
    Vec3 to{0, 0, 0};

protected:
    void update() override { transform().setPosition(to); }
};

// The sweep for scenery sees what code moved after the physics step.
TEST_F(Camera, AWallMovedIntoTheWayAfterThePhysicsStepStopsItInThatFrame) {
    ground();
    giveTargetABody();
    GameObject& wall = make("Wall");
    wall.transform().setPosition({0, 2, -40});
    wall.addComponent<engine::BoxCollider>().size = {10, 10, 0.5f};
    step();
    ASSERT_NEAR(cam().z, -6, 1e-3f) << "the wall far behind";
    wall.addComponent<Mover>().to = {0, 2, -4};
    step();
    EXPECT_GT(cam().z, -3.75f) << "in front of the wall in the frame it came";
}

TEST_F(Camera, TheViewButtonCyclesTheViewsWithAClick) {
    target.transform().setPosition({0, 0, 5});
    target.transform().setEulerAngles({0, 180, 0}); // facing -z
    step();
    camera.changeView();
    EXPECT_EQ(camera.view, CameraView::Far);
    step();
    EXPECT_NEAR(glm::length(cam() - Vec3(0, 5, 17)), 0, 1e-4f);

    camera.changeView();
    EXPECT_EQ(camera.view, CameraView::Cab);
    step();
    EXPECT_NEAR(glm::length(cam() - Vec3(0, 1.8f, 4.6f)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(camera.transform().forward(), Vec3(0, 0, -1)), 1, 1e-5f);

    camera.changeView();
    EXPECT_EQ(camera.view, CameraView::Chase);
    step();
    EXPECT_NEAR(glm::length(cam() - Vec3(0, 2.5f, 11)), 0, 1e-4f);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Camera, ANewPlayerObjectTakesTheCameraAtOnce) {
    step();
    target.setActive(false);
    GameObject& horse = make("HorseRig");
    horse.setTag("Player");
    horse.transform().setPosition({50, 0, 50});
    step();
    EXPECT_EQ(camera.target(), &horse);
    EXPECT_NEAR(glm::length(cam() - Vec3(50, 2.5f, 44)), 0, 1e-4f);

    // No player at all: the camera stays where it is.
    horse.setActive(false);
    Vec3 held = cam();
    step();
    EXPECT_EQ(cam(), held);
}

TEST_F(Camera, ItFollowsTheTagTheGameNamesAndNothingWithoutOne) {
    engine::tags::define({"Player", "Rider"});
    target.transform().setPosition({10, 0, 10});
    GameObject& rider = make("Rider");
    rider.setTag("Rider");
    rider.transform().setPosition({-30, 0, -30});
    vehicle::hooks().playerTag = "Rider";
    step();
    EXPECT_EQ(camera.target(), &rider);

    vehicle::hooks().playerTag.clear();
    Vec3 held = cam();
    rider.transform().setPosition({0, 0, 0});
    step();
    EXPECT_EQ(cam(), held);
}

} // namespace
} // namespace vehicletest
