/*
 * Covers the water point, which stays off until a button call arms it and then answers only to the
 * tank rig. A valid arrival freezes the vehicle, starts the waterfall and runs a fade that ends in
 * a panel; confirming the panel opens the field and frees the vehicle. The point disarms itself on
 * the way.
 */
#include "game/level/stations/fillWaterTrig.hpp"

#include "StationFixture.hpp"
#include "game/level/shared/fadeInOut.hpp"

using game::fillWaterTrig;

namespace {

class WaterPoint : public stationtest::StationTest {
protected:
    fillWaterTrig& point() { return *object("WaterPoint").getComponent<fillWaterTrig>(); }

    // The tank rig: its body carries the tag the point answers to.
    void tankRig() { object("Vehicle/Body").setActive(true); }

    // The outward fade is looked at first, so it wins if both flags are set.
    std::string fade() {
        auto* f = game::fadeInOut::instance.get();
        return f->fadeout ? "out" : (f->fadein ? "in" : "none");
    }
};

TEST_F(WaterPoint, OnlyTheGoToLandButtonArmsThePoint) {
    open();
    tankRig();
    EXPECT_FALSE(colliderOn("WaterPoint"));
    driveTo("WaterPoint");
    EXPECT_FALSE(shown("Waterfall"));
    EXPECT_FALSE(frozen());

    // The vehicle leaves before the point is armed, so the fill below comes from a fresh entry.
    driveAway();
    point().activeTrigWater();
    EXPECT_TRUE(colliderOn("WaterPoint"));
    driveTo("WaterPoint");
    EXPECT_TRUE(shown("Waterfall"));
    EXPECT_FALSE(colliderOn("WaterPoint"));
}

TEST_F(WaterPoint, APlayerTaggedColliderWithoutTheTankBodyDoesNotFill) {
    open();
    point().activeTrigWater();
    driveTo("WaterPoint");
    EXPECT_FALSE(shown("Waterfall"));
    // The wrong visitor does not use the point up; it stays armed for the tank.
    EXPECT_TRUE(colliderOn("WaterPoint"));
    EXPECT_FALSE(frozen());
}

TEST_F(WaterPoint, TheTankFillsBehindAFadeAndThePanelOpensTheField) {
    open();
    tankRig();
    point().activeTrigWater();
    driveTo("WaterPoint");
    // Later checks are timed from here, so their waits do not add up errors: fade out at 4
    // seconds, in at 6, panel at 7.
    double arrival = engine.time().time();
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(shown("Canvas/Driving"));
    EXPECT_TRUE(shown("Waterfall"));
    EXPECT_FALSE(shown("ToWater"));
    EXPECT_FLOAT_EQ(timeScale(), 1);

    until(arrival + 3.9);
    EXPECT_EQ(fade(), "none");
    until(arrival + 4.1);
    EXPECT_EQ(fade(), "out");
    until(arrival + 6.1);
    EXPECT_EQ(fade(), "in");
    EXPECT_FALSE(shown("Canvas/FillPanel"));
    until(arrival + 7.1);
    EXPECT_TRUE(shown("Canvas/FillPanel"));
    EXPECT_TRUE(shown("Canvas/Driving"));
    EXPECT_TRUE(frozen());
    // Only the vehicle is held here; the clock runs on, unlike at the paid pump.
    EXPECT_FLOAT_EQ(timeScale(), 1);

    point().GotItWaterFill();
    EXPECT_FALSE(shown("Canvas/FillPanel"));
    EXPECT_FALSE(shown("Gate"));
    EXPECT_TRUE(shown("FieldTrig"));
    EXPECT_TRUE(shown("ToField"));
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(colliderOn("WaterPoint"));
}

} // namespace
