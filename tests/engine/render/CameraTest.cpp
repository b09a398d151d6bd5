/*
 * Checks that a Camera turns screen pixels into world rays, world points into pixels, and its
 * matrices into the same mapping. The fixture fixes the screen at 800 by 400, and the expected
 * numbers follow from that size until a test changes it. Rays, screen points and matrices are
 * compared with one another as well as with hand-worked values, so a change to one path alone
 * shows up. The last test covers which cameras count as active and which of them is the main one.
 */
#include "engine/render/Camera.hpp"

#include "RenderFixture.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

using engine::Camera;
using engine::Vec2;
using engine::Vec3;
using rendertest::RenderTest;

namespace {

// Uses EXPECT rather than ASSERT, so one failed call still reports the other components. The
// default tolerance suits unit directions; positions far from the camera need a wider one.
void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

class CameraTest : public RenderTest {
protected:
    // This makes the aspect 2 and the centre pixel (400, 200). Changing the size breaks the
    // literal pixels used below.
    CameraTest() { engine.input().setScreenSize(800, 400); }

    // The camera is left unflagged and at its default depth, which the main camera test relies on.
    Camera& camera(const std::string& name, float fov = 90) {
        auto& c = make(name).addComponent<Camera>();
        c.fieldOfView = fov;
        return c;
    }
};

TEST_F(CameraTest, RaysThroughTheCentreAndCornersFollowTheLens) {
    Camera& cam = camera("Cam", 90);
    EXPECT_FLOAT_EQ(cam.aspect(), 2);
    // With a 90 degree vertical view, the top edge is 45 degrees up; the side edges reach
    // aspect times as far.
    expectNear(cam.screenPointToRay({400, 200}).direction, {0, 0, 1});
    // Pixel (800, 400) is the top right corner, since y grows upwards here. The tangent of 45
    // degrees is 1, so the ray goes 1 up and 2 sideways for each 1 forward.
    expectNear(cam.screenPointToRay({800, 400}).direction, glm::normalize(Vec3(2, 1, 1)));
    expectNear(cam.screenPointToRay({0, 0}).direction, glm::normalize(Vec3(-2, -1, 1)));
    expectNear(cam.screenPointToRay({400, 400}).direction, glm::normalize(Vec3(0, 1, 1)));

    // The ray leaves from the camera and turns with it.
    cam.transform().setPosition({1, 2, 3});
    // A yaw of 90 degrees carries forward from +z to +x.
    cam.transform().setEulerAngles({0, 90, 0});
    engine::Ray centre = cam.screenPointToRay({400, 200});
    expectNear(centre.origin, {1, 2, 3});
    expectNear(centre.direction, cam.transform().forward());
    expectNear(centre.direction, {1, 0, 0});
    // +x on the screen is the camera's right.
    expectNear(cam.screenPointToRay({800, 200}).direction,
               glm::normalize(cam.transform().forward() + 2.0f * cam.transform().right()));
}

TEST_F(CameraTest, WorldToScreenAndBackAgree) {
    Camera& cam = camera("Cam", 60);
    cam.transform().setPosition({3, 4, -5});
    cam.transform().setEulerAngles({20, -30, 5});
    // These points all lie in front of the camera; one behind it could not be reached by a ray of
    // positive length.
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(3, 4, 5), Vec3(-2, 7, 10), Vec3(8, -1, 20)}) {
        Vec3 screen = cam.worldToScreenPoint(p);
        // Undoing the position and then the rotation gives the point in camera space. Its z is the
        // depth along the view axis, not the straight distance to the point.
        Vec3 local = glm::inverse(cam.transform().rotation()) * (p - cam.transform().position());
        EXPECT_NEAR(screen.z, local.z, 1e-4);
        engine::Ray ray = cam.screenPointToRay({screen.x, screen.y});
        // The direction has unit length, so scaling it by the straight distance must land on p.
        // Errors in direction grow with that distance, hence the looser tolerance.
        expectNear(ray.origin + ray.direction * glm::length(p - ray.origin), p, 1e-3f);
    }
    // The camera's own plane goes to the middle rather than to infinity.
    Vec3 beside = cam.worldToScreenPoint(cam.transform().position() + cam.transform().right());
    EXPECT_FLOAT_EQ(beside.x, 400);
    EXPECT_FLOAT_EQ(beside.y, 200);
}

TEST_F(CameraTest, MatricesMatchTheScreenMapping) {
    Camera& cam = camera("Cam", 45);
    cam.nearClip = 0.5f;
    cam.farClip = 200;
    cam.transform().setPosition({-1, 3, 2});
    cam.transform().setEulerAngles({10, 40, 0});
    // glm multiplies column vectors from the right, so the view matrix applies first and the
    // projection second.
    glm::mat4 clip = cam.projectionMatrix() * cam.viewMatrix();
    for (Vec3 p : {Vec3(0, 0, 10), Vec3(5, 2, 30), Vec3(-3, 4, 8)}) {
        glm::vec4 c = clip * glm::vec4(p, 1);
        Vec3 ndc = Vec3(c) / c.w;
        Vec3 screen = cam.worldToScreenPoint(p);
        // Clip coordinates run from -1 to 1, so an ndc.x of 0.5 becomes 1.5 / 2 * 800 = 600.
        EXPECT_NEAR((ndc.x + 1) / 2 * 800, screen.x, 1e-2);
        EXPECT_NEAR((ndc.y + 1) / 2 * 400, screen.y, 1e-2);
    }
    // Depth runs -1 at the near plane to 1 at the far one.
    auto depthAt = [&](float distance) {
        glm::vec4 c =
            clip * glm::vec4(cam.transform().position() + cam.transform().forward() * distance, 1);
        return c.z / c.w;
    };
    EXPECT_NEAR(depthAt(0.5f), -1, 1e-4);
    EXPECT_NEAR(depthAt(200), 1, 1e-3);
}

TEST_F(CameraTest, ViewportsAndBadValuesFallBackSafely) {
    // A camera on the right half of the screen: its centre is at x = 600.
    Camera& cam = camera("Right", 90);
    // The rect holds fractions of the screen: x, y, width, height. Half of 800 by all of 400 is a
    // square, so the aspect drops to 1, while pixels are still counted from the whole screen's
    // corner.
    cam.rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(cam.aspect(), 1);
    expectNear(cam.screenPointToRay({600, 200}).direction, {0, 0, 1});
    // The point is 45 degrees to the right, which is the edge of a square 90 degree view: 600 +
    // 200 = 800.
    EXPECT_NEAR(cam.worldToScreenPoint({1, 0, 1}).x, 800, 1e-3);

    struct Case {
        float fov, nearClip, farClip;
    };
    // In turn: no opening angle, one beyond a full turn with a negative near plane, a NaN angle
    // with the far plane before the near one, and a NaN near plane with an infinite far one.
    for (Case c :
         {Case{0, 0.3f, 100}, Case{500, -1, 100}, Case{NAN, 0.3f, 0.1f}, Case{60, NAN, INFINITY}}) {
        cam.fieldOfView = c.fov;
        cam.nearClip = c.nearClip;
        cam.farClip = c.farClip;
        glm::mat4 m = cam.projectionMatrix();
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                EXPECT_TRUE(std::isfinite(m[i][j])) << c.fov << " " << c.nearClip;
            }
        }
        EXPECT_TRUE(std::isfinite(cam.screenPointToRay({700, 100}).direction.x));
    }

    // No screen yet (a headless start): one pixel, no division by zero.
    engine.input().setScreenSize(0, 0);
    // The half-width rect and the last bad clip values are still set here, so the fallback has to
    // hold with them too.
    EXPECT_FLOAT_EQ(cam.aspect(), 1);
    expectNear(cam.screenPointToRay({0.5f, 0.5f}).direction, {0, 0, 1});
}

TEST_F(CameraTest, MainCameraIsTheHighestActiveOneFlaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& unflagged = camera("Overlay");
    // Deeper than the flagged cameras below, so a search that ignored the flag would pick this
    // one.
    unflagged.depth = 10;
    EXPECT_EQ(Camera::main(), nullptr) << "only flagged cameras count";

    Camera& first = camera("Rig Camera");
    first.isMain = true;
    Camera& second = camera("Other Rig Camera");
    second.isMain = true;
    EXPECT_EQ(Camera::main(), &first) << "the first found on a tie";
    second.depth = 1;
    EXPECT_EQ(Camera::main(), &second);

    // Deactivating the object and disabling the component are separate switches, and either one
    // takes a camera out of the choice.
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);

    first.setEnabled(true);
    // The list ignores the main flag and runs from low depth to high, so -1 comes before the
    // default. The second camera is missing because its object is still inactive.
    unflagged.depth = -1;
    std::vector<Camera*> active = Camera::activeCameras();
    EXPECT_EQ(active, (std::vector<Camera*>{&unflagged, &first}));
}
