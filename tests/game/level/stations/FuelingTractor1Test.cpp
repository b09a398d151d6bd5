/*
 * Follows the free pump from arrival to completion: ten unbroken seconds in the trigger open the
 * fuelling panel, and a full bar then completes the level and pays 1000 coins. The fuelling flag
 * is static and outlives a scene, so one test sets it before loading to show that the station
 * clears it.
 */
#include "game/level/stations/FuelingTractor1.hpp"

#include "StationFixture.hpp"

using game::FuelingTractor1;

namespace {

class FreeStation : public stationtest::StationTest {
protected:
    FuelingTractor1& station() { return *object("FreePump").getComponent<FuelingTractor1>(); }
};

TEST_F(FreeStation, TenSecondsInTheTriggerFuelAndAFullBarCompletesTheLevel) {
    engine.settings().setInt("v_Cash", 0);
    open();
    driveTo("FreePump");
    EXPECT_TRUE(station().isTrigStay);
    EXPECT_TRUE(shown("Canvas/FreeTimerImg"));
    seconds(4);
    // The image drains with the wait: 4 of 10 seconds gone leaves 0.6.
    EXPECT_NEAR(image("Canvas/FreeTimerImg").fillAmount(), 0.6f, 0.01f);
    // Makes 9.9 seconds in total, just short of the limit; the next 0.2 crosses it.
    seconds(5.9f);
    EXPECT_FALSE(shown("Canvas/FreeFueling"));
    seconds(0.2f);
    EXPECT_TRUE(FuelingTractor1::fuelingStart);
    EXPECT_FALSE(shown("Canvas/FreeTimerImg"));
    EXPECT_TRUE(shown("Canvas/FreeFueling"));
    EXPECT_FALSE(shown("Canvas/Complete"));

    image("Canvas/FreeFueling/Bar").setFillAmount(1);
    frames(1);
    EXPECT_FALSE(shown("Canvas/FreeFueling"));
    EXPECT_TRUE(shown("Canvas/Complete"));
    EXPECT_EQ(cash(), 1000);

    // Fuelled: another stay waits no more.
    driveAway();
    driveTo("FreePump");
    EXPECT_FALSE(station().isTrigStay);
}

TEST_F(FreeStation, LeavingEarlyResetsTheWaitToTenSeconds) {
    open();
    driveTo("FreePump");
    seconds(6);
    driveAway();
    EXPECT_FALSE(station().isTrigStay);
    EXPECT_FLOAT_EQ(station().trigTime, 10);
    EXPECT_FALSE(shown("Canvas/FreeTimerImg"));

    driveTo("FreePump");
    // Had the earlier 6 seconds counted, the panel would have opened long before this point.
    seconds(9.5f);
    EXPECT_FALSE(shown("Canvas/FreeFueling"));
    seconds(0.6f);
    EXPECT_TRUE(shown("Canvas/FreeFueling"));
}

TEST_F(FreeStation, ABarThatStartsFullCompletesOnTheFirstFrame) {
    // Loaded directly because open() also steps two frames, and the bar must be full before the
    // first one.
    ASSERT_TRUE(engine.scenes().loadSceneNow("5Level1Fuel"));
    image("Canvas/FreeFueling/Bar").setFillAmount(1);
    frames(1);
    EXPECT_TRUE(shown("Canvas/Complete"));
}

TEST_F(FreeStation, TheFlagIsClearedWhenTheStationStarts) {
    FuelingTractor1::fuelingStart = true;
    open();
    EXPECT_FALSE(FuelingTractor1::fuelingStart);
    driveTo("FreePump");
    EXPECT_TRUE(station().isTrigStay);
}

} // namespace
