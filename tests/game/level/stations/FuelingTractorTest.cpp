/*
 * Walks the paid pump through its whole course: arrival opens the dialog, a hold half a second
 * later pauses play, and the purchase releases the clock and lets the station timer run down to
 * the fuelling flag. A full bar then leads to the come-back panel, which arms the finish. A table
 * covers buying with enough coins, after a video, and not at all. Other tests cover repeated
 * arrivals, a restart, a purchase ahead of the hold, the back key and the short-of-cash notice.
 */
#include "game/level/stations/FuelingTractor.hpp"

#include "StationFixture.hpp"
#include "engine/audio/AudioListener.hpp"

#include <fmt/format.h>
#include <ostream>
#include <string>

using game::FuelingTractor;

namespace {

class PaidStation : public stationtest::StationTest {
protected:
    // Looked up on each call, so it finds the new station after a test reloads the scene.
    FuelingTractor& station() { return *object("PaidPump").getComponent<FuelingTractor>(); }

    // Drives in and lets the hold come: play stands behind the dialog.
    void arriveAndHold() {
        driveTo("PaidPump");
        seconds(0.6f);
    }
};

// One visit to the dialog. The short choice matters only below the price, and the last field is
// the balance once the visit is over.
struct CoinsRow {
    const char* name;
    int coins;
    // What the player does when the coins do not reach: watch the video, or give up.
    enum class Short { None, Video, GiveUp } whenShort;
    bool bought;
    int left;
};

// GoogleTest picks this up by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const CoinsRow& row, std::ostream* os) {
    *os << row.name;
}

class PaidStationCoins : public PaidStation, public ::testing::WithParamInterface<CoinsRow> {};

INSTANTIATE_TEST_SUITE_P(
    Coins, PaidStationCoins,
    ::testing::Values(CoinsRow{"exactly enough", 2000, CoinsRow::Short::None, true, 0},
                      CoinsRow{"plenty", 5000, CoinsRow::Short::None, true, 3000},
                      CoinsRow{"short then a video", 1500, CoinsRow::Short::Video, true, 0},
                      CoinsRow{"short then give up", 1999, CoinsRow::Short::GiveUp, false, 1999}),
    [](const auto& info) {
        // GoogleTest test names allow no spaces, so "short then a video" becomes
        // "short_then_a_video".
        std::string name = info.param.name;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

TEST_P(PaidStationCoins, TheDialogSellsFuelForTwoThousandOrOffersAVideoOrFails) {
    const CoinsRow& row = GetParam();
    engine.settings().setInt("v_Cash", row.coins);
    open();
    arriveAndHold();
    ASSERT_FLOAT_EQ(timeScale(), stationtest::paused);
    // The label puts a space before the number, so 2000 coins read " 2000".
    EXPECT_EQ(object("Canvas/BuyFuel/Coins").getComponent<engine::ui::Text>()->text,
              fmt::format(" {}", row.coins));

    station().BuyFuelFtn();
    // Exactly 2000 coins are enough; 1999 already count as short.
    bool shortOfCoins = row.coins < FuelingTractor::fuelPrice;
    EXPECT_EQ(shown("Canvas/BuyFuel/NoCashVideo"), shortOfCoins);
    EXPECT_EQ(shown("Canvas/BuyFuel"), shortOfCoins);
    if (row.whenShort == CoinsRow::Short::Video) {
        EXPECT_EQ(cash(), row.coins);
        station().WatchToBuyFuel();
        ASSERT_TRUE(packages::ads::shownAd());
        packages::ads::finishShownAd();
        frames(1);
        // The reward is 500, so 1500 becomes 2000, and the second purchase below leaves 0.
        EXPECT_EQ(cash(), row.coins + FuelingTractor::videoReward);
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, "你获得500金币"));
        EXPECT_FALSE(shown("Canvas/BuyFuel/NoCashVideo"));
        EXPECT_TRUE(shown("Canvas/BuyFuel"));
        station().BuyFuelFtn();
    } else if (row.whenShort == CoinsRow::Short::GiveUp) {
        station().noCashDlg();
        // Giving up sets the clock running again for the notice. It ends between 1.4 and 1.6
        // seconds later, when play is paused once more and the back button is swapped.
        EXPECT_FLOAT_EQ(timeScale(), 1);
        EXPECT_TRUE(shown("Canvas/BuyFuel/NoCashText"));
        seconds(1.4f);
        EXPECT_TRUE(shown("Canvas/BuyFuel/BackOld"));
        seconds(0.2f);
        EXPECT_FLOAT_EQ(timeScale(), stationtest::paused);
        EXPECT_FALSE(shown("Canvas/BuyFuel/NoCashText"));
        EXPECT_TRUE(shown("Canvas/BuyFuel/BackNew"));
        EXPECT_FALSE(shown("Canvas/BuyFuel/BackOld"));
        station().backnewBtnFtn();
        EXPECT_FALSE(shown("Canvas/BuyFuel"));
        EXPECT_TRUE(shown("Canvas/Fail"));
    }

    EXPECT_EQ(cash(), row.left);
    EXPECT_EQ(shown("Canvas/Fueling"), row.bought);
    EXPECT_EQ(shown("Canvas/BuyFuel"), false);
    // Only a purchase ends the pause; the failed visit stays paused. The vehicle is held in both
    // cases.
    EXPECT_FLOAT_EQ(timeScale(), row.bought ? 1 : stationtest::paused);
    EXPECT_TRUE(frozen());
}

TEST_F(PaidStation, TheArrivalShowsTheDialogAndHoldsPlayHalfASecondLater) {
    engine.settings().setInt("v_Cash", 0);
    open();
    driveTo("PaidPump");
    EXPECT_TRUE(station().isTrigStay);
    EXPECT_FALSE(shown("Canvas/HUD"));
    EXPECT_TRUE(shown("Canvas/BuyFuel"));
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(colliderOn("Patrol"));
    // This wait and the next lie on either side of the half-second hold, which freezes the
    // vehicle, switches off the patrol's collider, stops the clock and mutes the sound together.
    seconds(0.45f);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    seconds(0.1f);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(colliderOn("Patrol"));
    EXPECT_FLOAT_EQ(timeScale(), stationtest::paused);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(object("Canvas/BuyFuel/Coins").getComponent<engine::ui::Text>()->text, " 0");
    // About one unit of the station timer went in the half second before the hold.
    EXPECT_NEAR(station().trigTime, 9, 0.1);
}

TEST_F(PaidStation, ABoughtTankFillsThenTheComeBackPanelArmsTheFinishAndTurnsTheArrows) {
    engine.settings().setInt("v_Cash", 2500);
    open();
    arriveAndHold();
    station().BuyFuelFtn();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    // The station timer loses two units a second and stood at about 9 when the hold came, so it
    // needs some 4.5 seconds more. After 4.4 the flag is still down, after 4.6 it is up.
    seconds(4.4f);
    EXPECT_FALSE(FuelingTractor::fuelingStart);
    seconds(0.2f);
    EXPECT_TRUE(FuelingTractor::fuelingStart);
    EXPECT_FALSE(station().isTrigStay);

    // The panel's animation fills the bar in the scene; here the test does.
    image("Canvas/Fueling/Bar").setFillAmount(0.99f);
    // At 0.99 the panel must stay open, as only a full bar counts.
    frames(1);
    EXPECT_TRUE(shown("Canvas/Fueling"));
    image("Canvas/Fueling/Bar").setFillAmount(1);
    frames(1);
    EXPECT_FALSE(shown("Canvas/Fueling"));
    // The bar is emptied as the panel closes, so it no longer reads as full on later frames.
    EXPECT_FLOAT_EQ(image("Canvas/Fueling/Bar").fillAmount(), 0);
    EXPECT_TRUE(shown("Canvas/ComeBack"));
    EXPECT_TRUE(frozen());

    // Compared as a difference, since earlier buttons may have clicked already.
    int clicksBefore = clicks();
    station().gotitToComeBack();
    EXPECT_FALSE(shown("Canvas/ComeBack"));
    EXPECT_TRUE(shown("Finish"));
    EXPECT_FALSE(shown("ToStation"));
    EXPECT_TRUE(shown("ToFarm"));
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(shown("Canvas/HUD"));
    EXPECT_EQ(clicks(), clicksBefore + 1);

    // Fuelled: driving through again is ignored.
    driveAway();
    driveTo("PaidPump");
    EXPECT_FALSE(station().isTrigStay);
    EXPECT_TRUE(shown("Canvas/HUD"));
}

TEST_F(PaidStation, ASecondArrivalWhileTheFirstRunsIsIgnored) {
    engine.settings().setInt("v_Cash", 2500);
    open();
    arriveAndHold();
    station().BuyFuelFtn();
    seconds(1);
    // A second arrival that started the visit anew would put the timer back to 10; it has to go on
    // falling, and no second hold may be scheduled.
    float timer = station().trigTime;
    driveAway();
    driveTo("PaidPump");
    EXPECT_FALSE(shown("Canvas/BuyFuel"));
    EXPECT_LT(station().trigTime, timer);
    EXPECT_FALSE(station().isInvoking("stopTractor"));
}

TEST_F(PaidStation, ARestartedLevelRefuelsAgain) {
    engine.settings().setInt("v_Cash", 5000);
    open();
    arriveAndHold();
    station().BuyFuelFtn();
    // Longer than the 4.5 seconds or so that the timer still needs after the hold.
    seconds(5);
    ASSERT_TRUE(FuelingTractor::fuelingStart);

    engine.scenes().loadScene("5Level1Fuel");
    step(2);
    // The flag is static and was true before the reload. Left standing, it would make the new
    // station ignore the vehicle as already fuelled.
    EXPECT_FALSE(FuelingTractor::fuelingStart);
    driveTo("PaidPump");
    EXPECT_TRUE(shown("Canvas/BuyFuel"));
    seconds(0.6f);
    station().BuyFuelFtn();
    // Two purchases at 2000 each leave 1000 of the 5000.
    EXPECT_EQ(cash(), 1000);
    seconds(5);
    EXPECT_TRUE(FuelingTractor::fuelingStart);
}

TEST_F(PaidStation, FuelBoughtBeforeTheHoldKeepsPlayRunning) {
    engine.settings().setInt("v_Cash", 2000);
    open();
    driveTo("PaidPump");
    // Well ahead of the hold at half a second. When that moment passes, the vehicle and the patrol
    // are still stopped, but the clock must keep running or the paid fuelling would stall.
    seconds(0.2f);
    station().BuyFuelFtn();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(colliderOn("Patrol"));
    EXPECT_TRUE(shown("Canvas/Fueling"));
}

TEST_F(PaidStation, TheTimerImageChildFillsAsTheStationTimerFalls) {
    engine.settings().setInt("v_Cash", 2000);
    open();
    object("Canvas/TimerImg").setActive(true);
    arriveAndHold();
    station().BuyFuelFtn();
    seconds(2);
    // The timer runs from 10 to 0, so the fill is the share already gone. Half a second before the
    // hold and 2 after it use about 5 units, for a fill near 0.5.
    EXPECT_NEAR(image("Canvas/TimerImg/Fill").fillAmount(), 1 - station().trigTime / 10, 1e-4);
    EXPECT_GT(image("Canvas/TimerImg/Fill").fillAmount(), 0.45f);
}

TEST_F(PaidStation, TheBackKeyUnderTheDialogLeavesForTheLevelScreen) {
    open();
    arriveAndHold();
    engine.input().pressKey(engine::Key::Escape);
    frames(1);
    engine.input().releaseKey(engine::Key::Escape);
    frames(2);
    EXPECT_EQ(engine.scenes().activeSceneName(), "3.1LevelsSelection");
}

TEST_F(PaidStation, TheShortNoticeFailsTheLevelAfterASecond) {
    open();
    arriveAndHold();
    // The hold leaves the clock nearly still, so normal speed is restored before the notice is
    // timed.
    engine.time().setTimeScale(1);
    station().noCash();
    EXPECT_TRUE(shown("Canvas/NoCashNew"));
    seconds(0.9f);
    EXPECT_FALSE(shown("Canvas/Fail"));
    seconds(0.2f);
    EXPECT_FALSE(shown("Canvas/NoCashNew"));
    EXPECT_FALSE(shown("Canvas/BuyFuel"));
    EXPECT_TRUE(shown("Canvas/Fail"));
}

} // namespace
