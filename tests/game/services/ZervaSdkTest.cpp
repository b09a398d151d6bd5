/*
 * Drives the ZervaSdk facade through creation, start, ad requests, toasts and store pages, with
 * the ad SDKs and the platform scripted. Creation registers the instance at once while ad set-up
 * waits for a frame, so a test picks createFacade to stop before set-up or startFacade to step
 * past it. The instance, the init flag and the interstitial client are statics, shared by whatever
 * facades a test creates. Fill scripts and the platform choice are set before startFacade, because
 * set-up depends on the platform and already sends a request.
 */
#include "ServicesFixture.hpp"
#include "engine/scene/SceneFile.hpp"
#include "packages/platform/JavaBridge.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"

#include <filesystem>

using game::ZervaSdk;
using packages::ads::AdKind;
using packages::ads::NetworkFormat;
using servicestest::ServicesTest;

namespace {

using Facade = ServicesTest;

// The object is created as "Services", so the name and scene checks before the step prove that
// adding the component alone renames and moves it. Only the frame that follows sets up the ads.
TEST_F(Facade, TheFirstFacadeKeepsItselfAndSetsTheSdksUpOnceItStarts) {
    ZervaSdk& sdk = createFacade();
    EXPECT_EQ(sdk.gameObject().name(), "ZervaSdk");
    EXPECT_EQ(sdk.gameObject().scene(), &engine.scenes().persistentScene());
    EXPECT_EQ(ZervaSdk::Instance(), &sdk);
    EXPECT_FALSE(ZervaSdk::IsAdInitDone);
    step();
    EXPECT_TRUE(ZervaSdk::IsAdInitDone);
    EXPECT_TRUE(packages::ads::video::isInitialized());
    EXPECT_FALSE(packages::ads::video::testMode());
    // An ASSERT, because the next line dereferences the client.
    ASSERT_TRUE(ZervaSdk::interstitialAd.get());
    EXPECT_EQ(ZervaSdk::interstitialAd.get()->adUnitId(), "ca-app-pub-5063917248150637/3152806479");
    // One rewarded video is requested at set-up; no interstitial.
    ASSERT_EQ(packages::ads::loadRequests().size(), 1u);
    EXPECT_EQ(packages::ads::loadRequests()[0].format, NetworkFormat::RewardedVideo);
    EXPECT_EQ(packages::ads::loadRequests()[0].adUnitId, "ca-app-pub-5063917248150637/8026451390");
}

// Network ads fill one frame after the request. The first call finds nothing loaded and requests
// (count 1), the step fills it, and the second call shows it without a new request. Closing it
// brings the count to 2, and one more frame loads that one.
TEST_F(Facade, TheFirstInterstitialOnlyRequestsALaterOneShowsAndItsCloseRequestsTheNext) {
    fills(true, false);
    startFacade();
    ZervaSdk::Instance()->ShowInterstitial();
    EXPECT_FALSE(packages::ads::shownAd());
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 1u);
    step();
    ZervaSdk::Instance()->ShowInterstitial();
    auto shown = packages::ads::shownAd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, AdKind::Interstitial);
    EXPECT_EQ(shown->unit, "ca-app-pub-5063917248150637/3152806479");
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 1u);
    packages::ads::closeShownAd();
    step();
    // Exactly one new request: the close handler is attached once.
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 2u);
    step();
    EXPECT_TRUE(ZervaSdk::interstitialAd.get()->isLoaded());
}

// The fill is 30 frames away and only one frame passes between the calls, so the second call also
// finds nothing loaded. A pending request does not hold back another one, hence the count of 2.
TEST_F(Facade, TwoCallsWhileARequestIsPendingRequestTwiceAndShowNothing) {
    packages::ads::networkScript(NetworkFormat::Interstitial)
        .setBehaviour({packages::ads::LoadOutcome::afterFrames(30)});
    startFacade();
    ZervaSdk::Instance()->ShowInterstitial();
    step();
    ZervaSdk::Instance()->ShowInterstitial();
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 2u);
    EXPECT_FALSE(packages::ads::shownAd());
}

// No frame is stepped after createFacade, so the interstitial client does not exist yet and the
// call has to return without a request.
TEST_F(Facade, AShowBeforeTheSetUpFindsNoClientAndDoesNothing) {
    ZervaSdk& sdk = createFacade();
    sdk.ShowInterstitial();
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 0u);
    EXPECT_FALSE(packages::ads::shownAd());
}

// Runs the facade from scene files instead of objects built in code. The folder is found from
// __FILE__, so the source tree must be reachable at the compiled path when the test runs.
class FacadeScenes : public ServicesTest {
protected:
    // Static because the constructor passes its result to the base class, before this object's own
    // part exists.
    static std::filesystem::path fixtures() {
        return std::filesystem::path(__FILE__).parent_path() / "fixtures";
    }
    FacadeScenes() : ServicesTest(fixtures()) {
        std::filesystem::path dir = fixtures();
        // Names the scenes, so that tests can load them as "First" and "Second".
        engine.scenes().setBuildList(
            {{"First", dir / "First.yaml"}, {"Second", dir / "Second.yaml"}});
    }
};

TEST_F(FacadeScenes, ALaterSceneFacadeNeitherInitialisesNorCopiesPanels) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("First"));
    step();
    ZervaSdk* first = ZervaSdk::Instance();
    ASSERT_TRUE(first);
    // The client and the request count are noted before the second scene loads. An equal pointer
    // and count afterwards show that set-up did not run again.
    auto client = ZervaSdk::interstitialAd.get();
    std::size_t requestsBefore = packages::ads::loadRequests().size();
    // One copy of the template.
    EXPECT_EQ(objectsNamed("MorePanels"), 1);
    EXPECT_EQ(objectsNamed("MoreGamesList"), 1);

    engine.scenes().loadScene("Second");
    // loadScene, unlike loadSceneNow above, is given frames to finish, and the later facade needs
    // time to be created and removed.
    step(3);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
    EXPECT_EQ(ZervaSdk::Instance(), first);
    EXPECT_EQ(first->gameObject().name(), "ZervaSdk");
    EXPECT_EQ(objectsNamed("ZervaSdk"), 1);
    EXPECT_EQ(objectsNamed("Services"), 0);
    EXPECT_EQ(objectsNamed("OtherPanels"), 0);
    EXPECT_EQ(ZervaSdk::interstitialAd.get(), client);
    EXPECT_EQ(packages::ads::loadRequests().size(), requestsBefore);
}

// Everything is checked straight after addComponent with no step between, so the duplicate must
// give way during its own creation. The child is held through a Ref, which turns false once its
// object is gone, and shows that the whole object goes, not just the component.
TEST_F(Facade, ADuplicateTakesTheNameAndRemovesItsWholeObject) {
    ZervaSdk& first = startFacade();
    engine::GameObject& duplicate = engine.createObject("Copy");
    engine::GameObject& child = engine.scenes().activeScene().createObject("Part", &duplicate);
    engine::Ref<engine::GameObject> part(child);
    duplicate.addComponent<ZervaSdk>();
    EXPECT_EQ(duplicate.name(), "ZervaSdk");
    EXPECT_FALSE(duplicate.alive());
    EXPECT_FALSE(part);
    EXPECT_EQ(ZervaSdk::Instance(), &first);
}

TEST_F(Facade, PanelsAreCopiedOnceAndAnEmptyTemplateStillInitialises) {
    auto panels = engine::scenefile::parsePrefab("root: {name: Panels}\n", "Panels.yaml", "Panels",
                                                 engine.assets());
    startFacade(panels);
    EXPECT_EQ(objectsNamed("Panels"), 1);

    // Clears the statics so that the next facade counts as the first again. Panels copied earlier
    // may still be in a scene, so the test compares with a count taken here rather than with zero.
    engine::statics::resetAll();
    int before = objectsNamed("Panels");
    startFacade();
    EXPECT_TRUE(ZervaSdk::IsAdInitDone);
    EXPECT_TRUE(ZervaSdk::interstitialAd.get());
    EXPECT_EQ(objectsNamed("Panels"), before);
}

// Clearing _instance while the facade lives forces the search, which also records what it finds.
// After the object is destroyed and a frame has passed, neither the record nor the search yields
// anything.
TEST_F(Facade, InstanceSearchesTheLoadedScenesWhenNoneIsRecorded) {
    EXPECT_EQ(ZervaSdk::Instance(), nullptr);
    ZervaSdk& sdk = startFacade();
    ZervaSdk::_instance = nullptr;
    EXPECT_EQ(ZervaSdk::Instance(), &sdk);
    EXPECT_EQ(ZervaSdk::_instance.get(), &sdk);
    engine.destroy(sdk.gameObject());
    step();
    EXPECT_EQ(ZervaSdk::Instance(), nullptr);
}

TEST_F(Facade, TheToastIsLongAndShownFromTheUiThread) {
    startFacade();
    ZervaSdk::showToast("You Get 2000 coins !");
    // toast() waits for the UI thread and steps a frame, so it has to come before currentToast is
    // read below.
    EXPECT_EQ(toast(), "You Get 2000 coins !");
    auto shown = packages::platform::currentToast();
    EXPECT_EQ(shown->seconds, packages::platform::longToastSeconds);
    EXPECT_EQ(shown->shownOn, packages::platform::uiThreadId());
    EXPECT_NE(shown->shownOn, std::this_thread::get_id());
}

// Each round makes one step of showing a toast fail. The handle counts are running totals, so the
// differences are compared: whatever was acquired in the round must be released in it, wherever
// the failure struck.
TEST_F(Facade, AFailingToastStepStillReleasesTheToastClass) {
    engine::LogCapture log;
    startFacade();
    for (const char* member : {"makeText", "show"}) {
        auto before = packages::platform::handleCounts();
        packages::platform::failNextCall(member);
        ZervaSdk::showToast("lost");
        // Also waits for the UI thread, so the handles are counted only after the failed attempt
        // has ended.
        EXPECT_FALSE(toast()) << member;
        auto after = packages::platform::handleCounts();
        EXPECT_EQ(after.acquired - before.acquired, after.released - before.released) << member;
    }
    // One error for each of the two rounds. The capture began before the facade started, so an
    // error from set-up would count as well.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

TEST_F(Facade, OffAndroidOnlyTheDeveloperPageWorks) {
    // Must precede startFacade: set-up still marks itself done on another platform but creates no
    // interstitial client.
    packages::platform::setPlatform(packages::platform::PlatformKind::Other);
    ZervaSdk& sdk = startFacade();
    EXPECT_TRUE(ZervaSdk::IsAdInitDone);
    EXPECT_FALSE(ZervaSdk::interstitialAd.get());
    sdk.ShowInterstitial();
    ZervaSdk::showToast("You Get 2000 coins !");
    EXPECT_FALSE(toast());
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 0u);
    sdk.OpenMoreGame();
    EXPECT_THAT(packages::platform::openedUrls(),
                ::testing::ElementsAre(
                    "https://store.quillmoor.example/apps/developer?name=Pemrik+Game+Studio"));
}

// The name holds a space and an ampersand. Put into the address as it is, "&x=1" would become a
// second query parameter, so the name is refused with one logged error and no page is opened.
TEST_F(Facade, ABadDeveloperNameIsNotOpened) {
    engine::LogCapture log;
    ZervaSdk& sdk = startFacade();
    sdk.dev_name = "Pemrik Game&x=1";
    sdk.OpenMoreGame();
    EXPECT_TRUE(packages::platform::openedUrls().empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

// Callers may reach these methods through their names as strings, so renaming one breaks them
// without a compile error. The quiet ones need only be found and log no error; the three below
// must also write their info line.
TEST_F(Facade, MethodsAreCallableByName) {
    engine::LogCapture log;
    fills(true, false);
    ZervaSdk& sdk = startFacade();
    EXPECT_TRUE(engine::invokeByName(sdk, "ShowInterstitial"));
    EXPECT_EQ(requests(NetworkFormat::Interstitial), 1u);
    for (const char* quiet : {"ShowBannerAd", "HideBannerAd", "CloseBanner", "LoadBannerAd",
                              "OnExit", "ShowInterstitialAndVideoAd"}) {
        EXPECT_TRUE(engine::invokeByName(sdk, quiet)) << quiet;
    }
    struct Line {
        const char* method;
        const char* text;
    };
    for (Line l : {Line{"ReleaseSdk", "OnDestroy!"}, Line{"VideoSuc", "Video Suc!!!"},
                   Line{"TestVideoSuc", "watch video suc!!"}}) {
        EXPECT_TRUE(engine::invokeByName(sdk, l.method));
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, l.text)) << l.method;
    }
    EXPECT_EQ(sdk.logInfo(), "");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

} // namespace
