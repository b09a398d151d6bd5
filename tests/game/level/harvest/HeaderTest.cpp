/*
 * Opens the Harvest scene afresh for each test and checks when the header counts as down, which of
 * the two buttons is shown and when the reel spins. A test either puts the header at a fixed angle
 * or calls moveReeler and steps frames while it turns. The down flag is a static of the component:
 * a frame step sets it from the header's angle, while a raising press clears it at once, so the
 * order of presses, steps and checks matters.
 */
#include "HarvestFixture.hpp"
#include "game/level/harvest/H_headMove.hpp"

#include <vector>

using game::H_headMove;

class HeaderTest : public harvesttest::HarvestTest {
protected:
    void SetUp() override { open("Harvest.yaml"); }

    H_headMove& header() { return *object("Harvester/Header").getComponent<H_headMove>(); }
    float headerAngle() { return object("Harvester/Header").transform().localEulerAngles().y; }
    float reelAngle() { return object("Harvester/Header/Reel").transform().localEulerAngles().y; }
};

TEST_F(HeaderTest, TheHeaderIsDownStrictlyInsideItsWindow) {
    struct Case {
        float angle;
        bool down;
    };
    const std::vector<Case> cases{{0, false},  {12.9f, false}, {13, false},  {13.1f, true},
                                  {180, true}, {348.9f, true}, {349, false}, {359, false}};
    for (const Case& c : cases) {
        engine::GameObject& head = object("Harvester/Header");
        head.setActive(false);
        head.transform().setLocalEulerAngles({0, c.angle, 0});
        // The component is given the same angle as the transform, so the two agree when the frame
        // runs.
        header().rotationAngle = c.angle;
        head.setActive(true);
        step();
        EXPECT_EQ(H_headMove::isharvestDown, c.down) << c.angle;
    }
}

TEST_F(HeaderTest, LoweringCutsOnlyOnceTheHeaderHasTurnedIntoTheWindow) {
    // The first start hides both buttons; the level's first dialog shows the lower one.
    EXPECT_FALSE(shown("Canvas/Down"));
    EXPECT_FALSE(shown("Canvas/Up"));
    object("Canvas/Down").setActive(true);

    header().moveReeler(20);
    EXPECT_TRUE(shown("Canvas/Up"));
    EXPECT_FALSE(shown("Canvas/Down"));
    step();
    EXPECT_FALSE(H_headMove::isharvestDown);
    while (headerAngle() <= H_headMove::downAbove) {
        EXPECT_FALSE(H_headMove::isharvestDown);
        step();
    }
    EXPECT_TRUE(H_headMove::isharvestDown);
    seconds(3);
    EXPECT_NEAR(headerAngle(), 20, 0.1);

    // Raising clears the flag at the press; the next frame finds the header still inside.
    header().moveReeler(0);
    EXPECT_FALSE(H_headMove::isharvestDown);
    EXPECT_TRUE(shown("Canvas/Down"));
    EXPECT_FALSE(shown("Canvas/Up"));
    step();
    EXPECT_TRUE(H_headMove::isharvestDown);
    seconds(2);
    EXPECT_FALSE(H_headMove::isharvestDown);
}

TEST_F(HeaderTest, TurningTheNegativeWayTheHeaderIsDownOnceBelow349) {
    object("Canvas/Down").setActive(true);
    header().moveReeler(-20);
    step();
    // Angles read back from 0 up to 360, so a turn to -20 goes from 0 through 359 down to 340. The
    // second condition keeps the loop going while the header is still near 0, which is also below
    // downBelow.
    while (headerAngle() >= H_headMove::downBelow || headerAngle() < 1) {
        EXPECT_FALSE(H_headMove::isharvestDown) << headerAngle();
        step();
    }
    EXPECT_TRUE(H_headMove::isharvestDown);
    seconds(3);
    EXPECT_NEAR(headerAngle(), 340, 0.1);
}

TEST_F(HeaderTest, AReEnabledHeaderShowsTheLowerButtonAgain) {
    object("Harvester/Header").setActive(false);
    object("Harvester/Header").setActive(true);
    EXPECT_TRUE(shown("Canvas/Down"));
    EXPECT_FALSE(shown("Canvas/Up"));
    EXPECT_EQ(H_headMove::instance.get(), &header());
}

TEST_F(HeaderTest, TheReelTurnsAtFiveHundredDegreesASecondOnlyWhileTheHeaderIsDown) {
    float before = reelAngle();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(reelAngle(), before);

    object("Canvas/Down").setActive(true);
    header().moveReeler(20);
    seconds(3);
    ASSERT_TRUE(H_headMove::isharvestDown);
    before = reelAngle();
    step(6); // 0.1 s: 50 degrees
    float turned = reelAngle() - before;
    // The reel's angle wraps at a full turn: from 340 to 30 the difference is -310, and adding 360
    // gives the 50 degrees really turned.
    EXPECT_NEAR(turned < 0 ? turned + 360 : turned, 50, 0.5);
}
