/*
 * Presses the camera button by calling changeCamera and checks which viewpoint is chosen, when the
 * camera gets there, how the automatic tour starts and stops, and that the camera faces the
 * centre. camNum gives the viewpoint chosen, while at() gives the one reached, so time has to run
 * between a press and a position check.
 */
#include "game/level/harvest/cameraSetterCorn.hpp"

#include "HarvestFixture.hpp"

#include <cmath>
#include <string>
#include <vector>

using game::cameraSetterCorn;

class CornCameraTest : public harvesttest::HarvestTest {
protected:
    void SetUp() override { open("CornCamera.yaml"); }

    cameraSetterCorn& setter() { return *object("Setter").getComponent<cameraSetterCorn>(); }
    engine::Vec3 camera() { return object("FloatingCam").transform().localPosition(); }
    // The viewpoint the camera has reached, or 0 while it is on its way.
    int at() {
        for (int n = 1; n <= 4; ++n) {
            engine::Vec3 d =
                camera() - object("View" + std::to_string(n)).transform().localPosition();
            // The squared distance is compared, so 1e-4 means within 0.01 units of the viewpoint.
            if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-4f) {
                return n;
            }
        }
        return 0;
    }
};

TEST_F(CornCameraTest, PressesStepThroughTheFourViewpointsThenStartAndStopTheTour) {
    seconds(1);
    EXPECT_EQ(at(), 0); // not started: it stays put
    std::vector<int> reached;
    for (int press = 1; press <= 4; ++press) {
        setter().changeCamera();
        seconds(10); // 20 units a second covers the longest leg
        reached.push_back(at());
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 4}));

    setter().changeCamera(); // the fifth press: the tour from viewpoint 1, on every 5 s
    EXPECT_TRUE(setter().isFloating);
    EXPECT_EQ(setter().camNum, 1);
    reached.clear();
    // Each 5 s leg is sampled at 4.5 s, clear of the switch. The last half second moves the tour
    // from 1 on to 2, which is why the stop below leaves camNum at 2.
    for (int leg = 0; leg < 5; ++leg) {
        seconds(4.5f);
        reached.push_back(setter().camNum);
        seconds(0.5f);
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 4, 1}));

    // The next press stops the tour on its way; the camera still arrives there.
    setter().changeCamera();
    EXPECT_FALSE(setter().isFloating);
    seconds(12);
    EXPECT_EQ(setter().camNum, 2);
    EXPECT_EQ(at(), 2);

    setter().changeCamera();
    EXPECT_EQ(setter().camNum, 3);
}

TEST_F(CornCameraTest, TheSceneValuesDecideTheFirstPress) {
    setter().camNum = 7;
    setter().changeCamera();
    EXPECT_EQ(setter().camNum, 2);

    // Loading the scene again gives a fresh component without the camNum set above.
    SetUp();
    setter().isFloating = true;
    setter().changeCamera();
    EXPECT_FALSE(setter().isFloating);
    EXPECT_EQ(setter().camNum, 0);
    seconds(1);
    EXPECT_EQ(at(), 0);
}

TEST_F(CornCameraTest, TheCameraAlwaysLooksAtTheField) {
    setter().changeCamera();
    seconds(2);
    engine::Transform& cam = object("FloatingCam").transform();
    engine::Vec3 toCentre = object("Centre").transform().position() - cam.position();
    engine::Vec3 forward = cam.forward();
    float len =
        std::sqrt(toCentre.x * toCentre.x + toCentre.y * toCentre.y + toCentre.z * toCentre.z);
    // The dot product over the length is the cosine of the angle between the two directions, so 1
    // means looking straight at the centre.
    EXPECT_NEAR((forward.x * toCentre.x + forward.y * toCentre.y + forward.z * toCentre.z) / len, 1,
                1e-3);
}
