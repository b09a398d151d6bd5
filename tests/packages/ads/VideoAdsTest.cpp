/*
 * Covers the video ad service, which is process-wide and used through free functions. After one
 * successful initialize it fills by itself, and each show reports a single result through its
 * callback on a later step, even when it fails. Tests that need a fresh service call resetAll
 * first, since a second initialize changes nothing.
 */
#include "packages/ads/VideoAds.hpp"

#include "packages/ads/ShownAd.hpp"
#include "packages/platform/Platform.hpp"
#include "support/EngineFixture.hpp"

#include <thread>

using packages::ads::LoadOutcome;
using packages::ads::ShowEnd;
using packages::ads::video::ShowResult;
namespace video = packages::ads::video;

namespace {

class VideoAds : public testsupport::EngineTest {
protected:
    // The outcome is queued before initialize because that call starts the first fill; the single
    // step then completes it.
    void initializeReady() {
        video::script().queueLoad(LoadOutcome::afterFrames(1));
        video::initialize("9418260", false);
        step();
    }

    // Shows and collects the results, with the thread each came on.
    void showAndCollect(std::optional<std::string_view> placement) {
        // The callback writes to the fixture, so the fixture has to outlive the delivery.
        video::show(placement, {[this](ShowResult r) {
                        results.push_back(r);
                        threads.push_back(std::this_thread::get_id());
                    }});
    }

    std::vector<ShowResult> results;
    std::vector<std::thread::id> threads;
};

TEST_F(VideoAds, InitialisesOnceWithANumericGameIdAndFillsByItself) {
    engine::LogCapture log;
    video::initialize("nine", false);
    EXPECT_FALSE(video::isInitialized());
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "'nine' is not a number"));
    video::script().queueLoad(LoadOutcome::afterFrames(2));
    video::initialize("9418260", true);
    // Ignored, since the service is already initialised: test mode stays on. The rejected "nine"
    // did not count as a first call.
    video::initialize("9418260", false);
    EXPECT_TRUE(video::isInitialized());
    EXPECT_TRUE(video::testMode());
    EXPECT_FALSE(video::isReady());
    step(2);
    EXPECT_TRUE(video::isReady());
    EXPECT_TRUE(video::isReady("rewardedVideo"));
    // An ad is loaded, but a placement the service does not know is never ready.
    EXPECT_FALSE(video::isReady("banner"));
}

TEST_F(VideoAds, OffAndroidItIsUnsupportedAndNeverReady) {
    packages::platform::setPlatform(packages::platform::PlatformKind::Other);
    EXPECT_FALSE(video::isSupported());
    video::initialize("9418260", false);
    step(120);
    EXPECT_FALSE(video::isInitialized());
    EXPECT_FALSE(video::isReady());
}

TEST_F(VideoAds, EachShowReportsOneResultOnTheMainThread) {
    struct Case {
        const char* name;
        std::optional<ShowEnd> scripted; // none: the player ends it
        void (*player)();
        ShowResult result;
    };
    for (const Case& c :
         {Case{"plays to its end", ShowEnd::Finished, nullptr, ShowResult::Finished},
          Case{"skipped by script", ShowEnd::Skipped, nullptr, ShowResult::Skipped},
          Case{"fails to show", ShowEnd::Failed, nullptr, ShowResult::Failed},
          Case{"player finishes", std::nullopt, &packages::ads::finishShownAd,
               ShowResult::Finished},
          Case{"player skips", std::nullopt, &packages::ads::skipShownAd, ShowResult::Skipped},
          Case{"player closes", std::nullopt, &packages::ads::closeShownAd, ShowResult::Skipped}}) {
        // Without the reset, initialize would be ignored from the second case on and the queued
        // load would not belong to a first fill.
        engine::statics::resetAll();
        results.clear();
        threads.clear();
        initializeReady();
        if (c.scripted) {
            video::script().queueShow(*c.scripted);
        }
        showAndCollect("rewardedVideo");
        // A show that fails is also reported later, not inside the call, and it too uses up the
        // loaded ad.
        EXPECT_TRUE(results.empty()) << c.name;
        EXPECT_FALSE(video::isReady()) << c.name;
        if (c.player) {
            ASSERT_TRUE(video::isShowing()) << c.name;
            EXPECT_EQ(packages::ads::shownAd()->unit, "rewardedVideo");
            c.player();
        }
        // Turns the ad's length into frames at 60 a second, with two to spare; an ad of 2 s would
        // get 122.
        step(static_cast<int>(packages::ads::shownAdSeconds * 60) + 2);
        EXPECT_THAT(results, ::testing::ElementsAre(c.result)) << c.name;
        EXPECT_EQ(threads.front(), std::this_thread::get_id());
        EXPECT_FALSE(video::isShowing());
        // The SDK fills the next ad by itself.
        step(61);
        EXPECT_TRUE(video::isReady()) << c.name;
    }
}

TEST_F(VideoAds, ShowsThatCannotPlayFail) {
    showAndCollect(std::nullopt); // not initialised
    initializeReady();
    showAndCollect("banner"); // unknown placement
    // No placement means the default one, which is shown under the name "video".
    showAndCollect(std::nullopt);
    EXPECT_EQ(packages::ads::shownAd()->unit, "video");
    showAndCollect("rewardedVideo"); // another ad on screen, and none left
    step();
    // Four shows give three results, because the third one is still playing after this single
    // step.
    EXPECT_THAT(results,
                ::testing::ElementsAre(ShowResult::Failed, ShowResult::Failed, ShowResult::Failed));
}

TEST_F(VideoAds, ProfilesSetBothSdks) {
    EXPECT_THAT(packages::ads::profileNames(),
                ::testing::ElementsAre("both", "network", "video", "none", "skip", "fail"));
    // An unknown name yields an empty result, so a profile has to be checked before it is
    // dereferenced.
    EXPECT_FALSE(packages::ads::profileByName("sometimes"));
    auto none = packages::ads::profileByName("none");
    ASSERT_TRUE(none);
    packages::ads::applyProfile(*none);
    video::initialize("9418260", false);
    step(300);
    EXPECT_FALSE(video::isReady());

    // The "none" half left the service initialised, and without this reset the second initialize
    // would have no effect.
    engine::statics::resetAll();
    packages::ads::applyProfile(*packages::ads::profileByName("skip"));
    video::initialize("9418260", false);
    step(61);
    ASSERT_TRUE(video::isReady());
    showAndCollect(std::nullopt);
    step(static_cast<int>(packages::ads::shownAdSeconds * 60) + 2);
    EXPECT_THAT(results, ::testing::ElementsAre(ShowResult::Skipped));
}

} // namespace
