/*
 * Checks the buy-seeds dialog: paying with coins, earning coins from a video, and failing the
 * level when the player has none. SetUp() brings each test to the open dialog; the tests then call
 * the field's methods directly and read the coins in "v_Cash" and the panels on the canvas. Buying
 * and the video work together, since a finished video only adds coins and the seeds still have to
 * be bought by another purSeedFtn().
 */
#include "LandFixture.hpp"
#include "engine/core/Log.hpp"
#include "game/level/shared/Sound.hpp"
#include "packages/ads/ShownAd.hpp"

using game::LandChecker;

namespace {

// The horse cart has loaded in the field and its buy-seeds dialog is up.
class LandBuySeeds : public landtest::LandTest {
protected:
    void SetUp() override {
        open();
        work("landCart");
        seconds(1.1f);
        // If the dialog isn't up, this fatal failure makes the test framework skip the test body.
        ASSERT_TRUE(shown("Canvas/BuyFuel"));
    }
    // As a member it exists before SetUp() runs, so it also records what is logged while the level
    // opens.
    engine::LogCapture log;
};

} // namespace

TEST_F(LandBuySeeds, TheDialogComesUpOverTheFrozenRigWhileTimeRuns) {
    EXPECT_TRUE(shown("Canvas/DrivingUI"));
    EXPECT_TRUE(game::fadeInOut::instance->fadein);
    EXPECT_TRUE(rig().frozen());
    // The rig is held by its own freeze and not by stopping the clock.
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(shown("Canvas/ComeBack"));
}

TEST_F(LandBuySeeds, FiveThousandCoinsBuyTheSeedsAndFewerOfferTheVideo) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // The price is 5000 and having exactly that is enough: 12000 leaves 7000, while 4999 is one
    // short and stays untouched.
    for (Case c : {Case{5000, true, 0}, Case{4999, false, 4999}, Case{12000, true, 7000}}) {
        engine.settings().setInt("v_Cash", c.coins);
        // Puts the panels back as they were before a purchase; otherwise the result of the
        // previous case would still be on show.
        object("Canvas/BuyFuel").setActive(true);
        object("Canvas/ComeBack").setActive(false);
        object("Canvas/Progress").setActive(false);
        object("Canvas/NoCashWatchVideo").setActive(false);

        field().purSeedFtn();
        EXPECT_EQ(cash(), c.left) << c.coins;
        EXPECT_EQ(shown("Canvas/BuyFuel"), !c.bought) << c.coins;
        EXPECT_EQ(shown("Canvas/NoCashWatchVideo"), !c.bought) << c.coins;
        // Bought, the come-back panel shows the loaded bags.
        EXPECT_EQ(shown("Canvas/ComeBack"), c.bought) << c.coins;
        EXPECT_EQ(shown("Canvas/Progress"), c.bought) << c.coins;
    }
}

TEST_F(LandBuySeeds, AFinishedVideoAddsFiveHundredAndClosesOnlyTheVideoOffer) {
    engine.settings().setInt("v_Cash", 4600);
    field().purSeedFtn();
    ASSERT_TRUE(shown("Canvas/NoCashWatchVideo"));

    field().WatchToPurSeed();
    ASSERT_TRUE(packages::ads::shownAd());
    // Starting the video pays nothing yet. The coins come after it finishes: 4600 + 500 = 5100,
    // and the seeds then leave 100.
    EXPECT_EQ(cash(), 4600);
    packages::ads::finishShownAd();
    step();
    EXPECT_EQ(cash(), 5100);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "你获得500金币"));
    EXPECT_FALSE(shown("Canvas/NoCashWatchVideo"));
    // The purchase dialog stays open underneath, so the player can go straight on to buy.
    EXPECT_TRUE(shown("Canvas/BuyFuel"));

    field().purSeedFtn();
    EXPECT_EQ(cash(), 100);
    EXPECT_TRUE(shown("Canvas/ComeBack"));
}

TEST_F(LandBuySeeds, AVideoNotWatchedToItsEndGrantsNothing) {
    engine.settings().setInt("v_Cash", 0);
    field().purSeedFtn();
    field().WatchToPurSeed();
    ASSERT_TRUE(packages::ads::shownAd());
    packages::ads::skipShownAd();
    step(2);
    EXPECT_EQ(cash(), 0);
    // The offer stays up after a skipped video, where a finished one closes it.
    EXPECT_TRUE(shown("Canvas/NoCashWatchVideo"));
    EXPECT_FALSE(log.contains(engine::LogLevel::Info, "你获得500金币"));
}

TEST_F(LandBuySeeds, WithoutCoinsTheNoticeShowsForASecondAndTheLevelFails) {
    // Shows the offer by hand, because the test calls noCash() without a failed purchase before
    // it.
    object("Canvas/NoCashWatchVideo").setActive(true);
    field().noCash();
    EXPECT_TRUE(shown("Canvas/NoCashNew"));
    seconds(0.9f);
    EXPECT_TRUE(shown("Canvas/NoCashNew"));
    EXPECT_FALSE(shown("Canvas/Fail"));
    // Brings the total to 1.1 s, just past the second for which the notice shows; 0.9 s was still
    // inside it.
    seconds(0.2f);
    EXPECT_FALSE(shown("Canvas/NoCashNew"));
    EXPECT_FALSE(shown("Canvas/BuyFuel"));
    EXPECT_TRUE(shown("Canvas/Fail"));
    EXPECT_EQ(engine.time().timeScale(), game::sound::pausedTimeScale);
}
