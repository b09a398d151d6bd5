/*
 * Checks how an offered video is chosen, shown and paid for across two ad sources, the video SDK
 * and the ad network. An offer tries the video SDK first and the network's loaded video second;
 * with neither it requests one from the network and shows a toast. The action runs only after a
 * video watched to its end, and a newer request replaces an older action. The facade keeps its
 * state in statics, so tests that start it more than once reset them in between. The second
 * fixture fixes the clock to test the waiting time between videos.
 */
#include "ServicesFixture.hpp"
#include "engine/core/Clock.hpp"
#include "packages/platform/Platform.hpp"

using game::ZervaSdk;
using packages::ads::AdKind;
using packages::ads::LoadOutcome;
using packages::ads::NetworkFormat;
using packages::ads::ShowEnd;
using packages::ads::video::ShowResult;

namespace {

constexpr const char* notReady = "Sorry,video is not ready ,please wait !";

class RewardedVideo : public servicestest::ServicesTest {
protected:
    // An offer's completion action that counts its grants.
    game::VideoAction offer(int& granted) {
        // The action keeps a reference to the caller's counter, so the counter has to outlive each
        // step that may still deliver a result.
        return [&granted] { ++granted; };
    }
    // Lets a shown ad end and the end reach the game.
    void endShown(void (*end)()) {
        end();
        step();
    }
    // The static may hold no video at all, for instance when no unit id is set, so the pointer is
    // tested first.
    bool networkLoaded() { return ZervaSdk::videoAd.get() && ZervaSdk::videoAd.get()->isLoaded(); }

    int granted = 0;
    engine::LogCapture log;
};

TEST_F(RewardedVideo, WithBothSdksTheVideoSdkPlaysAndTheNetworkVideoStaysForLater) {
    // The first argument lets the network fill its requests, the second the video SDK.
    fills(true, true);
    startFacade();
    ZervaSdk::ShowVideoAd(offer(granted));
    EXPECT_EQ(granted, 0);
    ASSERT_TRUE(packages::ads::shownAd());
    EXPECT_EQ(packages::ads::shownAd()->kind, AdKind::VideoSdk);
    EXPECT_EQ(packages::ads::shownAd()->unit, "rewardedVideo");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Showing ad now..."));
    EXPECT_TRUE(networkLoaded());
    endShown(&packages::ads::finishShownAd);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "The ad was successfully shown."));
    EXPECT_FALSE(toast());
    // Five seconds at 60 frames a second, long enough to expose a late second grant.
    step(300);
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardedVideo, WithOnlyTheNetworkItsVideoPlaysAndTheRewardGrants) {
    fills(true, false);
    startFacade();
    std::size_t before = requests(NetworkFormat::RewardedVideo);
    ZervaSdk::ShowVideoAd(offer(granted));
    ASSERT_TRUE(packages::ads::shownAd());
    EXPECT_EQ(packages::ads::shownAd()->kind, AdKind::NetworkRewardedVideo);
    EXPECT_EQ(packages::ads::shownAd()->unit, "ca-app-pub-5063917248150637/8026451390");
    step();
    EXPECT_EQ(granted, 0);
    endShown(&packages::ads::finishShownAd);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(toast());
    // Playing the loaded video sends no new request; the next one waits for an offer that finds
    // nothing.
    EXPECT_EQ(requests(NetworkFormat::RewardedVideo), before);
    step(300);
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardedVideo, WithNeitherTheOfferRequestsOnceShowsTheToastAndNeverGrants) {
    fills(false, false);
    startFacade();
    std::size_t before = requests(NetworkFormat::RewardedVideo);
    // The video this offer asks for does load later.
    packages::ads::networkScript(NetworkFormat::RewardedVideo)
        .queueLoad(LoadOutcome::afterFrames(1));
    ZervaSdk::ShowVideoAd(offer(granted));
    EXPECT_EQ(requests(NetworkFormat::RewardedVideo), before + 1);
    EXPECT_EQ(toast(), notReady);
    // The requested video does arrive, but it is kept for a later offer. The one that asked for it
    // has already ended in the toast and is never granted.
    EXPECT_TRUE(networkLoaded());
    EXPECT_FALSE(packages::ads::shownAd());
    step(300);
    EXPECT_EQ(granted, 0);
}

TEST_F(RewardedVideo, WithoutANetworkUnitIdOnlyTheToastIsShown) {
    fills(true, false);
    // Changed before the facade starts, so its set-up already works without an id.
    ZervaSdk::networkVideoId = std::string();
    startFacade();
    EXPECT_FALSE(networkLoaded());
    std::size_t before = requests(NetworkFormat::RewardedVideo);
    ZervaSdk::ShowVideoAd(offer(granted));
    EXPECT_EQ(requests(NetworkFormat::RewardedVideo), before);
    EXPECT_EQ(toast(), notReady);
    EXPECT_EQ(granted, 0);
}

TEST_F(RewardedVideo, TheActionRunsOnlyForAVideoWatchedToItsEnd) {
    struct Case {
        const char* name;
        bool network;
        // An ad either ends by itself as scripted here or is ended by the player function below;
        // each case sets one of the two.
        std::optional<ShowEnd> scripted;
        void (*player)();
        int granted;
    };
    for (const Case& c :
         {Case{"video finished", false, std::nullopt, &packages::ads::finishShownAd, 1},
          Case{"video skipped", false, std::nullopt, &packages::ads::skipShownAd, 0},
          Case{"video closed", false, std::nullopt, &packages::ads::closeShownAd, 0},
          Case{"video plays out", false, ShowEnd::Finished, nullptr, 1},
          Case{"video skipped by itself", false, ShowEnd::Skipped, nullptr, 0},
          Case{"video fails to show", false, ShowEnd::Failed, nullptr, 0},
          Case{"network finished", true, std::nullopt, &packages::ads::finishShownAd, 1},
          Case{"network skipped", true, std::nullopt, &packages::ads::skipShownAd, 0},
          Case{"network closed", true, std::nullopt, &packages::ads::closeShownAd, 0},
          Case{"network plays out", true, ShowEnd::Finished, nullptr, 1}}) {
        // Without this the loaded ads and stored action of the previous case would carry over into
        // the next.
        engine::statics::resetAll();
        log.clear();
        granted = 0;
        // Exactly one source fills in each case, which decides who plays the video.
        fills(c.network, !c.network);
        if (c.scripted) {
            auto& script = c.network ? packages::ads::networkScript(NetworkFormat::RewardedVideo)
                                     : packages::ads::video::script();
            script.queueShow(*c.scripted);
        }
        startFacade();
        ZervaSdk::ShowVideoAd(offer(granted));
        // Showing alone grants nothing, even when the script has already settled how the ad will
        // end.
        EXPECT_EQ(granted, 0) << c.name;
        if (c.player) {
            c.player();
        }
        // Converts the ad's length to frames and adds two, so that an ad playing out by itself has
        // ended and reported.
        step(static_cast<int>(packages::ads::shownAdSeconds * 60) + 2);
        EXPECT_EQ(granted, c.granted) << c.name;
        // A skipped or failed video is not the same as a missing one, so the toast stays away.
        EXPECT_FALSE(packages::platform::currentToast()) << c.name;
    }
}

TEST_F(RewardedVideo, ResultsAreLoggedWithTheirFixedTexts) {
    fills(false, true);
    startFacade();
    packages::ads::video::script().queueShow(ShowEnd::Failed);
    ZervaSdk::ShowVideoAd(offer(granted));
    step();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "The ad failed to be shown."));
    step(70);
    ZervaSdk::ShowVideoAd(offer(granted));
    endShown(&packages::ads::skipShownAd);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "The ad was skipped before reaching the end."));
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(toast());
}

TEST_F(RewardedVideo, AnOfferThatFoundNoVideoIsReplacedByTheNextThatShowsOne) {
    fills(false, false);
    startFacade();
    int first = 0;
    int second = 0;
    packages::ads::networkScript(NetworkFormat::RewardedVideo)
        .queueLoad(LoadOutcome::afterFrames(1));
    ZervaSdk::ShowVideoAd(offer(first));
    EXPECT_EQ(toast(), notReady);
    // The video requested by the first offer plays for the second, and only the second counter may
    // rise: the first action was not kept waiting for it.
    ZervaSdk::ShowVideoAd(offer(second));
    endShown(&packages::ads::finishShownAd);
    step(300);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardedVideo, OnlyTheLatestActionOfEachPathIsKept) {
    // Video-ad SDK: a request that could not show is replaced by the next.
    fills(false, false);
    // The only video arrives after ten frames, too late for the direct request but in time for the
    // offer that follows.
    packages::ads::video::script().queueLoad(LoadOutcome::afterFrames(10));
    startFacade();
    int early = 0;
    int late = 0;
    ZervaSdk::ShowAd("rewardedVideo", offer(early));
    step(10);
    ZervaSdk::ShowVideoAd(offer(late));
    endShown(&packages::ads::finishShownAd);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);

    // Ad network: a video closed before its reward grants nothing, and the next offer's replaces
    // its action.
    engine::statics::resetAll();
    fills(true, false);
    startFacade();
    int closed = 0;
    int watched = 0;
    ZervaSdk::ShowVideoAd(offer(closed));
    endShown(&packages::ads::closeShownAd);
    ZervaSdk::ShowVideoAd(offer(watched)); // none loaded: a request and the toast
    EXPECT_EQ(toast(), notReady);
    // The third offer plays the video that the second one requested, so one grant is due although
    // two offers carried this action.
    ZervaSdk::ShowVideoAd(offer(watched));
    endShown(&packages::ads::finishShownAd);
    step(300);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(watched, 1);
}

TEST_F(RewardedVideo, AfterANetworkVideoTheNextOfferRequestsAnotherAndShowsTheToast) {
    fills(true, false);
    startFacade();
    ZervaSdk::ShowVideoAd(offer(granted));
    endShown(&packages::ads::finishShownAd);
    EXPECT_EQ(granted, 1);
    // Counted after the first video has ended, so the extra request can only come from the second
    // offer.
    std::size_t before = requests(NetworkFormat::RewardedVideo);
    int second = 0;
    ZervaSdk::ShowVideoAd(offer(second));
    EXPECT_EQ(requests(NetworkFormat::RewardedVideo), before + 1);
    EXPECT_EQ(toast(), notReady);
    step(300);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardedVideo, ShowAdWhileNotReadyNamesItsZoneOrDefault) {
    fills(false, false);
    startFacade();
    ZervaSdk::ShowAd("");
    ZervaSdk::ShowAd();
    ZervaSdk::ShowAd("rewardedVideo");
    // Each refused call logs one warning of its own.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Unable to show ad. The ad placement zone default is not ready."));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning,
                     "Unable to show ad. The ad placement zone rewardedVideo is not ready."));
}

TEST_F(RewardedVideo, WithoutAnActionAFinishedVideoGrantsNothingAndNothingFails) {
    for (bool network : {false, true}) {
        engine::statics::resetAll();
        log.clear();
        fills(network, !network);
        startFacade();
        // Starts a video with no action to run, so its end must pass without a call through null.
        // The offer below repeats this by the usual way in.
        ZervaSdk::PlayVideo(nullptr);
        ASSERT_TRUE(packages::ads::shownAd()) << network;
        endShown(&packages::ads::finishShownAd);
        ZervaSdk::ShowVideoAd(nullptr);
        step(300);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << network;
    }
}

TEST_F(RewardedVideo, OffAndroidAnOfferWithNoVideoShowsNothingAtAll) {
    // Both sources are set to fill, so the missing video is due to the platform and not to an
    // empty stock.
    packages::platform::setPlatform(packages::platform::PlatformKind::Other);
    fills(true, true);
    startFacade();
    ZervaSdk::ShowVideoAd(offer(granted));
    EXPECT_FALSE(toast());
    EXPECT_FALSE(packages::ads::shownAd());
    step(300);
    EXPECT_EQ(granted, 0);
}

TEST_F(RewardedVideo, BeforeAnyFacadeStartedThereIsNoNetworkClientToAsk) {
    ZervaSdk::ShowVideoAd(offer(granted));
    // Only a started facade gives the network something to ask, so the offer goes straight to the
    // toast without a request.
    EXPECT_TRUE(packages::ads::loadRequests().empty());
    EXPECT_EQ(toast(), notReady);
}

TEST_F(RewardedVideo, TheResultRunsItsOwnActionThenTheContinueAction) {
    fills(false, false);
    startFacade();
    std::vector<std::string> ran;
    auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    // No video is ready, yet the four actions are stored, which lets the loop below feed results
    // in by hand.
    ZervaSdk::ShowAd("rewardedVideo", note("finished"), note("skipped"), note("failed"),
                     note("continue"));
    struct Case {
        ShowResult result;
        std::vector<std::string> ran;
        int logged;
    };
    for (const Case& c : {Case{ShowResult::Failed, {"failed", "continue"}, 1},
                          Case{ShowResult::Skipped, {"skipped", "continue"}, 1},
                          Case{ShowResult::Finished, {"finished", "continue"}, 1},
                          Case{static_cast<ShowResult>(7), {"continue"}, 0}}) {
        ran.clear();
        log.clear();
        ZervaSdk::HandleShowResult(c.result);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(static_cast<int>(log.entries().size()), c.logged);
    }
    // The actions stay until the next request replaces them.
    ran.clear();
    ZervaSdk::HandleShowResult(ShowResult::Finished);
    EXPECT_EQ(ran, (std::vector<std::string>{"finished", "continue"}));
}

TEST_F(RewardedVideo, IsVideoReadyAsksBothSdksAndTheUncalledHelperUsesIt) {
    fills(false, false);
    ZervaSdk& sdk = startFacade();
    EXPECT_FALSE(ZervaSdk::IsVideoReady());
    sdk.ShowInterstitialAndVideoAd();
    EXPECT_FALSE(packages::ads::shownAd());
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 1u);

    engine::statics::resetAll();
    fills(true, false);
    ZervaSdk& again = startFacade();
    // IsReady speaks for the video SDK alone, while IsVideoReady is also satisfied by a loaded
    // network video.
    EXPECT_FALSE(ZervaSdk::IsReady());
    EXPECT_TRUE(ZervaSdk::IsVideoReady());
    again.ShowInterstitialAndVideoAd();
    ASSERT_TRUE(packages::ads::shownAd());
    EXPECT_EQ(packages::ads::shownAd()->kind, AdKind::NetworkRewardedVideo);
}

TEST_F(RewardedVideo, RewardActionsOfAScreenThatIsGoneDoNothing) {
    engine::GameObject& screen = make("Screen");
    testsupport::Probe& p = probe(screen, "screen");
    game::VideoAction action = game::rewardAction(p, &testsupport::Probe::Ping);
    action();
    engine.destroy(screen);
    // Lets the destruction complete before the action runs again; of the two calls, only the one
    // made while the screen existed may leave a Ping.
    step();
    action();
    EXPECT_THAT(take(), ::testing::Contains("screen.Ping").Times(1));
}

class Cooldown : public servicestest::ServicesTest {
protected:
    // The member below is initialised before this body runs, although it is declared later, so the
    // clock gets a finished value.
    Cooldown() { engine::Clock::setFixedNow(now); }
    engine::DateTime now =
        *engine::DateTime::fromCivil({2024, 5, 1, 10, 0, 0}, engine::DateKind::Local);
};

TEST_F(Cooldown, TheStoredWatchTimeIsReadAtSetUpAndADamagedOneCountsAsNow) {
    engine::DateTime later = now.addSeconds(90);
    engine.settings().setString(game::keys::watchVideoTime, engine::toText(later));
    // The stored time is read during set-up, so it has to be in the settings beforehand. 90
    // seconds ahead shows as "01:30".
    startFacade();
    EXPECT_EQ(ZervaSdk::nextWatchDateTime.get(), later);
    EXPECT_EQ(ZervaSdk::GetCoolingDownTime(), "01:30");

    engine::statics::resetAll();
    engine::LogCapture log;
    engine.settings().setString(game::keys::watchVideoTime, "soon");
    startFacade();
    // Text that is no date counts as the current moment, so the wait is over almost at once
    // instead of lasting forever, and one warning is logged.
    EXPECT_EQ(ZervaSdk::nextWatchDateTime.get(), now);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);

    engine::statics::resetAll();
    // A second engine with settings of its own stands for a first launch: the missing time also
    // counts as now, without a warning being asked for, and nothing is written back.
    engine::Engine fresh{{}};
    game::registerServiceTypes();
    fresh.createObject("Services").addComponent<ZervaSdk>();
    fresh.frame(1.0f / 60);
    EXPECT_EQ(ZervaSdk::nextWatchDateTime.get(), now);
    EXPECT_FALSE(fresh.settings().hasKey(game::keys::watchVideoTime));
}

TEST_F(Cooldown, SetLastWatchTimeStartsAnHourThatShowsOnlyMinutesAndSeconds) {
    startFacade();
    ZervaSdk::SetLastWatchTime();
    engine::DateTime end = now.addSeconds(3600);
    EXPECT_EQ(ZervaSdk::nextWatchDateTime.get(), end);
    EXPECT_EQ(engine.settings().getString(game::keys::watchVideoTime), engine::toText(end));
    struct Case {
        double secondsLater;
        const char* left;
        bool over;
    };
    // The hours are dropped, so a full hour left shows "00:00", the same as none. After 3525
    // seconds 75 remain, giving "01:15". The wait is over only past the end, not at it, and from
    // then on both parts carry their own minus sign: 75 seconds late gives "-01:-15".
    for (Case c :
         {Case{0, "00:00", false}, Case{3600 - 75, "01:15", false}, Case{3600, "00:00", false},
          Case{3601, "00:-01", true}, Case{3600 + 75, "-01:-15", true}}) {
        engine::Clock::setFixedNow(now.addSeconds(c.secondsLater));
        EXPECT_EQ(ZervaSdk::GetCoolingDownTime(), c.left) << c.secondsLater;
        EXPECT_EQ(ZervaSdk::IsCoolingDownOver(), c.over) << c.secondsLater;
    }
}

} // namespace
