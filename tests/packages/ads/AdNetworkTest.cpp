/*
 * Exercises the scripted ad network from load to show to closing events. A script is queued before
 * loadAd and decides how that request ends; the ad becomes loaded on a later frame, can be shown
 * once, and then has to be loaded again. Ending a shown ad clears the screen at once but leaves
 * its events for the next step, where they reach the attached handlers on the main thread. The
 * handlers write to a static list, whose order the tests compare.
 */
#include "packages/ads/AdNetwork.hpp"

#include "packages/ads/AdDelivery.hpp"
#include "packages/platform/Platform.hpp"
#include "support/EngineFixture.hpp"

#include <thread>

using packages::ads::AdKind;
using packages::ads::AdRequest;
using packages::ads::InterstitialAd;
using packages::ads::LoadOutcome;
using packages::ads::NetworkFormat;
using packages::ads::Reward;
using packages::ads::RewardedVideoAd;
using packages::ads::ShowEnd;

namespace {

// The handlers are free functions, attached and detached by pointer, so they have no fixture to
// write to and share this static list instead.
std::vector<std::string>& seen() {
    static std::vector<std::string> list;
    return list;
}
std::thread::id& handlerThread() {
    static std::thread::id id;
    return id;
}

void closed(InterstitialAd&) {
    seen().push_back("closed");
    handlerThread() = std::this_thread::get_id();
}
void rewardedClosed(RewardedVideoAd&) {
    seen().push_back("closed");
}
void rewarded(RewardedVideoAd&, const Reward& reward) {
    seen().push_back("rewarded " + reward.type);
}

class AdNetwork : public testsupport::EngineTest {
protected:
    // The list outlives each test, so what an earlier one recorded has to go first.
    AdNetwork() { seen().clear(); }

    // Returns an ad that is already loaded, since the one step matches the one scripted frame. It
    // carries one attachment of closed, which the attachment counts below include.
    std::shared_ptr<InterstitialAd> loadedInterstitial() {
        auto ad = InterstitialAd::create("unit-i");
        ad->onAdClosed.attach(&closed);
        packages::ads::networkScript(NetworkFormat::Interstitial)
            .queueLoad(LoadOutcome::afterFrames(1));
        ad->loadAd(AdRequest{});
        step();
        return ad;
    }
};

TEST_F(AdNetwork, LoadsCompleteAfterTheirScriptedLatencyNeverInsideTheCall) {
    // Unscaled time counts, so a paused game still fills.
    engine.time().setTimeScale(0.000001f);
    struct Case {
        LoadOutcome outcome;
        int framesUntilLoaded; // 0: never within 100 frames
    };
    // A latency of zero frames still needs one step, because a load does not complete inside
    // loadAd.
    for (Case c : {Case{LoadOutcome::afterFrames(0), 1}, Case{LoadOutcome::afterFrames(3), 3},
                   Case{LoadOutcome::afterSeconds(0.5), 5}, Case{LoadOutcome::never(), 0}}) {
        auto ad = InterstitialAd::create("unit-i");
        packages::ads::networkScript(NetworkFormat::Interstitial).queueLoad(c.outcome);
        ad->loadAd(AdRequest{});
        EXPECT_FALSE(ad->isLoaded());
        int frames = 0;
        while (!ad->isLoaded() && frames < 100) {
            // The step is slightly over a tenth of a second so that rounding cannot shift the
            // count: four steps make 0.4004 s, five make 0.5005 s, and the load of 0.5 s completes
            // on the fifth.
            step(1, 0.1001f);
            ++frames;
        }
        // An ad that never loads leaves the loop with frames at 100, which is turned into the
        // table's 0.
        EXPECT_EQ(ad->isLoaded() ? frames : 0, c.framesUntilLoaded) << c.framesUntilLoaded;
    }
}

TEST_F(AdNetwork, ScriptedRequestsComeFirstThenTheBehaviourForTheRest) {
    auto& script = packages::ads::networkScript(NetworkFormat::RewardedVideo);
    script.setBehaviour({LoadOutcome::afterFrames(2), ShowEnd::Finished});
    // The first request uses up this queued outcome. The second finds the queue empty and follows
    // the behaviour, so it is loaded after two frames.
    script.queueLoad(LoadOutcome::never());
    auto first = RewardedVideoAd::create();
    auto second = RewardedVideoAd::create();
    first->loadAd(AdRequest{}, "unit-r");
    second->loadAd(AdRequest{}, "unit-r");
    step(2);
    EXPECT_FALSE(first->isLoaded());
    EXPECT_TRUE(second->isLoaded());
    ASSERT_EQ(packages::ads::loadRequests().size(), 2u);
    EXPECT_EQ(packages::ads::loadRequests()[0].adUnitId, "unit-r");
    EXPECT_EQ(packages::ads::loadRequestCount(NetworkFormat::RewardedVideo), 2u);
    EXPECT_EQ(packages::ads::loadRequestCount(NetworkFormat::Interstitial), 0u);
}

TEST_F(AdNetwork, RequestsWithoutAUnitIdOrOffAndroidNeverFill) {
    auto ad = RewardedVideoAd::create();
    ad->loadAd(AdRequest{}, "");
    // The platform changes only after the first request, so each of the two has its own single
    // reason not to fill.
    packages::platform::setPlatform(packages::platform::PlatformKind::Other);
    auto other = InterstitialAd::create("unit-i");
    other->loadAd(AdRequest{});
    step(120);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_FALSE(other->isLoaded());
    // Requests are recorded even when they can never fill.
    EXPECT_EQ(packages::ads::loadRequests().size(), 2u);
}

TEST_F(AdNetwork, AShownAdIsUsedUpAndItsCloseArrivesOnTheMainThreadAtTheNextFrame) {
    auto ad = loadedInterstitial();
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_FALSE(ad->isLoaded());
    auto shown = packages::ads::shownAd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, AdKind::Interstitial);
    EXPECT_EQ(shown->unit, "unit-i");
    // Nothing left to show: a second show does nothing.
    ad->show();
    packages::ads::closeShownAd();
    EXPECT_FALSE(packages::ads::shownAd());
    // The ad has left the screen, but its close event is still waiting for the next frame.
    EXPECT_TRUE(seen().empty());
    step();
    EXPECT_THAT(seen(), ::testing::ElementsAre("closed"));
    EXPECT_EQ(handlerThread(), std::this_thread::get_id());
    // Many more frames show that the close is not raised again, neither by the ad's own length
    // running out nor by the second show.
    step(200);
    EXPECT_EQ(seen().size(), 1u);
}

TEST_F(AdNetwork, DetachThenAttachAttachesExactlyOnce) {
    auto ad = loadedInterstitial();
    ad->onAdClosed.attach(&closed);
    // Attaching does not check for duplicates: one attachment came from loadedInterstitial and one
    // from the line above.
    EXPECT_EQ(ad->onAdClosed.attachments(&closed), 2u);
    ad->onAdClosed.detach(&closed);
    ad->onAdClosed.detach(&closed);
    // With two attachments and three detaches, at least one detach finds nothing left. That must
    // do no harm and must not push the count below zero, so the next attach gives exactly one.
    ad->onAdClosed.detach(&closed);
    ad->onAdClosed.attach(&closed);
    EXPECT_EQ(ad->onAdClosed.attachments(&closed), 1u);
    ad->show();
    packages::ads::finishShownAd();
    step();
    EXPECT_THAT(seen(), ::testing::ElementsAre("closed"));
}

TEST_F(AdNetwork, ARewardedVideoRewardsOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        void (*end)();
        std::vector<std::string> events;
    };
    // Only an ad watched to its end pays out, and the reward arrives before the close. Skipping
    // and closing both leave the close alone.
    for (const Case& c :
         {Case{"finish", &packages::ads::finishShownAd, {"rewarded Reward", "closed"}},
          Case{"skip", &packages::ads::skipShownAd, {"closed"}},
          Case{"close", &packages::ads::closeShownAd, {"closed"}}}) {
        seen().clear();
        auto ad = RewardedVideoAd::create();
        ad->onAdRewarded.attach(&rewarded);
        ad->onAdClosed.attach(&rewardedClosed);
        packages::ads::networkScript(NetworkFormat::RewardedVideo)
            .queueLoad(LoadOutcome::afterFrames(1));
        ad->loadAd(AdRequest{}, "unit-r");
        step();
        ad->show();
        ASSERT_TRUE(packages::ads::shownAd()) << c.name;
        EXPECT_EQ(packages::ads::shownAd()->kind, AdKind::NetworkRewardedVideo);
        c.end();
        step();
        EXPECT_EQ(seen(), c.events) << c.name;
    }
}

TEST_F(AdNetwork, LeftAloneAShownAdEndsAsScriptedAfterItsLength) {
    auto& script = packages::ads::networkScript(NetworkFormat::RewardedVideo);
    // Loads and shows are taken from separate queues, each in its own order: the first ad shown is
    // skipped and the second fails to show.
    script.queueLoad(LoadOutcome::afterFrames(1));
    script.queueShow(ShowEnd::Skipped);
    script.queueLoad(LoadOutcome::afterFrames(1));
    script.queueShow(ShowEnd::Failed);
    auto ad = RewardedVideoAd::create();
    ad->onAdRewarded.attach(&rewarded);
    ad->onAdClosed.attach(&rewardedClosed);
    ad->loadAd(AdRequest{}, "unit-r");
    step();
    ad->show();
    double shownAt = packages::ads::shownAd()->shownAt;
    // The loop below ends because an ad's length runs on unscaled time; with this scale, game time
    // hardly moves.
    engine.time().setTimeScale(0.000001f);
    while (packages::ads::shownAd()) {
        step();
    }
    EXPECT_GE(engine.time().unscaledTime() - shownAt, packages::ads::shownAdSeconds);
    EXPECT_THAT(seen(), ::testing::ElementsAre("closed"));
    // A failed show puts nothing on screen, raises nothing and uses the ad up.
    ad->loadAd(AdRequest{}, "unit-r");
    step();
    ad->show();
    EXPECT_FALSE(packages::ads::shownAd());
    EXPECT_FALSE(ad->isLoaded());
    step(200);
    EXPECT_EQ(seen().size(), 1u);
}

TEST_F(AdNetwork, OneAdShowsAtATime) {
    auto first = loadedInterstitial();
    auto second = loadedInterstitial();
    first->show();
    second->show();
    EXPECT_FALSE(first->isLoaded());
    // The refused show does not use up the second ad, which stays loaded.
    EXPECT_TRUE(second->isLoaded());
}

TEST_F(AdNetwork, CallbacksPostedFromAnyThreadRunOnTheMainThreadAndAFailureStaysContained) {
    engine::LogCapture log;
    // No ad is loaded in this test, so the system that runs posted callbacks is set up by hand
    // before the worker posts.
    engine.ensureSystem<packages::ads::AdDelivery>();
    std::thread::id ranOn;
    int ran = 0;
    std::thread worker([&] {
        // The failing callback goes first: the next one still runs in the same step, so a failure
        // is contained per callback and does not drop those behind it.
        packages::ads::postToMainThread([] { throw std::runtime_error("boom"); });
        packages::ads::postToMainThread([&] {
            ranOn = std::this_thread::get_id();
            ++ran;
        });
    });
    // Once the worker has ended, a count of 0 proves that posting did not run the callback on the
    // worker, and the variables can be read without a race.
    worker.join();
    EXPECT_EQ(ran, 0);
    step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "An ad callback failed: boom"));
}

TEST_F(AdNetwork, ADestroyedClientGetsNoEvents) {
    auto ad = loadedInterstitial();
    ad->show();
    packages::ads::finishShownAd();
    // The close has been raised but not delivered when the client goes, so the waiting event must
    // be dropped instead of reaching a handler with a dead ad.
    ad.reset();
    step();
    EXPECT_TRUE(seen().empty());
}

} // namespace
