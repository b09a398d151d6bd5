/*
 * Passes the game's ad requests to three sources: an interstitial client, a rewarded-video client
 * and a separate video SDK. awake settles which instance stays, then start runs the set-up, which
 * creates the clients and restores the video cooldown. The clients, the cooldown and the pending
 * actions are process-wide statics, so static methods and SDK callbacks work without an instance.
 * A video request stores its actions first or as it shows, and the matching callback picks them up
 * later. Code that uses a client tests it for null, because a call can come before the set-up.
 */
#include "game/services/ZervaSdk.hpp"

#include "engine/core/Format.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/services/promo/MoreGames.hpp"
#include "game/services/promo/QuitDialog.hpp"
#include "packages/platform/JavaBridge.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"

namespace game {

namespace ads = packages::ads;
namespace platform = packages::platform;
using ads::video::ShowResult;

namespace {

constexpr std::string_view videoNotReadyText = "Sorry,video is not ready ,please wait !";
// The native toast's long duration.
constexpr int toastLengthLong = 1;

} // namespace

engine::ProcessStatic<engine::Ref<ZervaSdk>> ZervaSdk::_instance{nullptr};
engine::ProcessStatic<bool> ZervaSdk::IsAdInitDone{false};
engine::ProcessStatic<std::shared_ptr<ads::InterstitialAd>> ZervaSdk::interstitialAd{nullptr};
engine::ProcessStatic<std::shared_ptr<ads::RewardedVideoAd>> ZervaSdk::videoAd{nullptr};
// Holds its own string copy of the build constant, so the id can be changed or emptied at run
// time.
engine::ProcessStatic<std::string> ZervaSdk::networkVideoId{
    std::string(build::rewardedVideoUnitId)};
engine::ProcessStatic<VideoAction> ZervaSdk::networkVideoComplete{nullptr};
engine::ProcessStatic<VideoAction> ZervaSdk::_handleFinished{nullptr};
engine::ProcessStatic<VideoAction> ZervaSdk::_handleSkipped{nullptr};
engine::ProcessStatic<VideoAction> ZervaSdk::_handleFailed{nullptr};
engine::ProcessStatic<VideoAction> ZervaSdk::_onContinue{nullptr};
// A placeholder until InitVideoAd replaces it with the stored or current time.
engine::ProcessStatic<engine::DateTime> ZervaSdk::nextWatchDateTime{engine::DateTime()};
// In seconds, so one hour.
engine::ProcessStatic<float> ZervaSdk::collingDownTime{3600.0f};
engine::ProcessStatic<ads::Event<>> ZervaSdk::VideoComplete{ads::Event<>()};

// moregameObj is the only field registered. The ad ids and dev_name keep their header defaults
// unless code assigns them.
void ZervaSdk::reflect(engine::TypeBuilder<ZervaSdk>& t) {
    t.field("moregameObj", &ZervaSdk::moregameObj)
        .method("ShowInterstitial", &ZervaSdk::ShowInterstitial)
        .method("OpenMoreGame", &ZervaSdk::OpenMoreGame)
        .method("RateApp", &ZervaSdk::RateApp)
        .method("OnQuitGame", &ZervaSdk::OnQuitGame)
        .method("CloseMoreGame", &ZervaSdk::CloseMoreGame)
        .method("CloseQuitGame", &ZervaSdk::CloseQuitGame)
        .method("ShowInterstitialAndVideoAd", &ZervaSdk::ShowInterstitialAndVideoAd)
        .method("ShowBannerAd", &ZervaSdk::ShowBannerAd)
        .method("HideBannerAd", &ZervaSdk::HideBannerAd)
        .method("CloseBanner", &ZervaSdk::CloseBanner)
        .method("LoadBannerAd", &ZervaSdk::LoadBannerAd)
        .method("ReleaseSdk", &ZervaSdk::ReleaseSdk)
        .method("OnExit", &ZervaSdk::OnExit)
        .method("ToastTextTest", &ZervaSdk::ToastTextTest)
        .method("VideoSuc", &ZervaSdk::VideoSuc)
        .method("TestVideoSuc", &ZervaSdk::TestVideoSuc);
}

ZervaSdk* ZervaSdk::Instance() {
    if (!_instance.get()) {
        _instance = engine::Ref<ZervaSdk>(engine::Engine::current().findObjectOfType<ZervaSdk>());
    }
    return _instance.get().get();
}

void ZervaSdk::awake() {
    // Named before the duplicate test, so a duplicate carries the name too.
    gameObject().setName("ZervaSdk");
    // An instance equal to this one is not a duplicate: Instance() may have found and recorded
    // this object before its awake ran.
    if (_instance.get() && _instance.get() != this) {
        // At once, so the duplicate never starts: it neither initialises nor copies panels.
        engine::Engine::current().destroyImmediate(gameObject());
        return;
    }
    _instance = engine::Ref<ZervaSdk>(this);
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

void ZervaSdk::start() {
    OnInit();
}

void ZervaSdk::OnInit() {
    // The flag belongs to the process and not to the object, so a facade that starts later does
    // not set the SDKs up again. The panels are outside the guard and are copied at each start.
    if (!IsAdInitDone) {
        IsAdInitDone = true;
        InitVideoAd();
        InitAd();
    }
    InitMoreGame();
}

void ZervaSdk::InitMoreGame() {
    if (moregameObj && moregameObj->root) {
        engine::Engine::current().instantiate(*moregameObj->root);
    }
}

void ZervaSdk::InitAd() {
    // On other platforms interstitialAd stays null. InitVideoAd has no such test and runs on every
    // platform.
    if (platform::isAndroid()) {
        CreateInterstitialAd();
    }
}

// Requests no ad. The first ShowInterstitial that finds nothing loaded sends the request.
void ZervaSdk::CreateInterstitialAd() {
    interstitialAd = ads::InterstitialAd::create(adUnitId);
    // Detaching first keeps the handler attached once, even if the client already carries it;
    // attached twice, it would send two load requests for one closed ad.
    interstitialAd.get()->onAdClosed.detach(&ZervaSdk::OnAdClosed);
    interstitialAd.get()->onAdClosed.attach(&ZervaSdk::OnAdClosed);
}

void ZervaSdk::ShowInterstitial() {
    if (!platform::isAndroid()) {
        return;
    }
    ShowNetworkInterstitialAd();
}

// A call that finds no loaded ad shows nothing, then or later: it only sends a request, and a
// later call can show the result.
void ZervaSdk::ShowNetworkInterstitialAd() {
    const auto& ad = interstitialAd.get();
    if (ad && ad->isLoaded()) {
        ad->show();
    } else {
        LoadInterstitialAd();
    }
}

void ZervaSdk::LoadInterstitialAd() {
    // Before the set-up has run there is no client to ask.
    if (const auto& ad = interstitialAd.get()) {
        ad->loadAd(ads::AdRequest{});
    }
}

void ZervaSdk::OnAdClosed(ads::InterstitialAd&) {
    // Asks for the next ad as soon as this one is closed, so that a later ShowInterstitial can
    // find it loaded.
    LoadInterstitialAd();
}

void ZervaSdk::showToast(const std::string& msg) {
    if (!platform::isAndroid()) {
        return;
    }
    platform::JavaClass player(platform::playerClassName);
    platform::JavaObject activity = platform::asObject(player.getStatic("currentActivity"));
    // Android toasts belong on the UI thread, and the runnable may run after this method has
    // returned. It therefore captures the activity and the text by value, as a captured reference
    // to msg could dangle.
    activity.call("runOnUiThread", {platform::JavaRunnable([activity, msg] {
                      platform::JavaClass toastClass(platform::toastClassName);
                      platform::JavaObject toast = platform::asObject(
                          toastClass.callStatic("makeText", {activity, msg, toastLengthLong}));
                      toast.call("show");
                  })});
}

void ZervaSdk::OpenMoreGame() {
    platform::openPage(build::developerPagePrefix, dev_name, platform::UrlValue::DeveloperName);
}

void ZervaSdk::RateApp() {
    MoreGames::RateCurApp();
}

void ZervaSdk::OnQuitGame() {
    // Without a quit dialog the request is dropped silently.
    if (QuitGameNormal* dialog = QuitGameNormal::Instance()) {
        dialog->ShowUI();
    }
}

void ZervaSdk::CloseMoreGame() {}
void ZervaSdk::CloseQuitGame() {}

void ZervaSdk::InitVideoAd() {
    ads::video::initialize(videoAdGameId, false);
    engine::DateTime now = engine::Clock::nowLocal();
    // With nothing stored, the default is the current time as text, so on a first run the cooldown
    // ends at once. A stored end that is still ahead carries the wait over a restart.
    std::string stored =
        engine::Engine::current().settings().getString(watchVideoTimeTag, engine::toText(now));
    std::optional<engine::DateTime> parsed = engine::parseText(stored, engine::DateKind::Local);
    if (!parsed) {
        engine::log::warning("The stored video cooldown '" + stored +
                             "' is not a date and time; the cooldown ends now.");
    }
    // An unreadable value also falls back to now, so a damaged setting cannot lock the videos for
    // good.
    nextWatchDateTime = parsed.value_or(now);
    // The client has to exist before the load, because LoadNetworkVideoAd does nothing on a null
    // client.
    CreateVideoAd();
    LoadNetworkVideoAd();
}

void ZervaSdk::CreateVideoAd() {
    videoAd = ads::RewardedVideoAd::create();
    // A handler attached twice would run the reward action twice for one video, hence the detach
    // before the attach.
    videoAd.get()->onAdRewarded.detach(&ZervaSdk::OnRewardedVideoComplete);
    videoAd.get()->onAdRewarded.attach(&ZervaSdk::OnRewardedVideoComplete);
}

void ZervaSdk::LoadNetworkVideoAd() {
    // Before the set-up has run there is no client to ask.
    if (const auto& ad = videoAd.get()) {
        ad->loadAd(ads::AdRequest{}, networkVideoId.get());
    }
}

void ZervaSdk::PlayNetworkVideoAd() {
    const auto& ad = videoAd.get();
    if (ad && ad->isLoaded()) {
        ad->show();
    } else {
        LoadNetworkVideoAd();
    }
}

// Tries the video SDK, then the ad network, and falls through to the toast. An offer that ends in
// the toast stores no action, so its reward is dropped and not kept for a video that loads later.
void ZervaSdk::ShowVideoAd(VideoAction handleFinished) {
    if (IsReady(ads::video::rewardedPlacement)) {
        ShowAd(std::string(ads::video::rewardedPlacement), std::move(handleFinished));
        return;
    }
    // An empty id skips the request as well as the show, leaving just the toast.
    if (!networkVideoId.get().empty()) {
        if (videoAd.get() && videoAd.get()->isLoaded()) {
            PlayNetworkVideoAd();
            networkVideoComplete = std::move(handleFinished);
            return;
        }
        LoadNetworkVideoAd();
    }
    showToast(std::string(videoNotReadyText));
}

void ZervaSdk::PlayVideo(VideoAction handleFinished) {
    ShowVideoAd(std::move(handleFinished));
}

bool ZervaSdk::IsReady(std::string_view) {
    return ads::video::isReady();
}

bool ZervaSdk::IsVideoReady() {
    return IsReady() || (videoAd.get() && videoAd.get()->isLoaded());
}

void ZervaSdk::ShowAd(const std::string& zoneID, VideoAction handleFinished,
                      VideoAction handleSkipped, VideoAction handleFailed, VideoAction onContinue) {
    bool emptyZone = zoneID.empty();
    // All four actions are replaced on every call, and the omitted ones become empty, so an action
    // left from an earlier request cannot answer this one. This happens before the readiness test,
    // so a request that is turned down replaces them too.
    _handleFinished = std::move(handleFinished);
    _handleSkipped = std::move(handleSkipped);
    _handleFailed = std::move(handleFailed);
    _onContinue = std::move(onContinue);
    if (!ads::video::isReady()) {
        engine::log::warning("Unable to show ad. The ad placement zone " +
                             (emptyZone ? std::string("default") : zoneID) + " is not ready.");
        return;
    }
    engine::log::info("Showing ad now...");
    // An empty zone is passed as no zone at all, not as an empty name.
    ads::video::show(emptyZone ? std::nullopt : std::optional<std::string_view>(zoneID),
                     ads::video::ShowOptions{&ZervaSdk::HandleShowResult});
}

void ZervaSdk::HandleShowResult(ShowResult result) {
    // The actions of the request this result answers, even if one of them makes a new request.
    VideoAction finished = _handleFinished.get();
    VideoAction skipped = _handleSkipped.get();
    VideoAction failed = _handleFailed.get();
    VideoAction next = _onContinue.get();
    switch (result) {
    case ShowResult::Failed:
        engine::log::error("The ad failed to be shown.");
        if (failed) {
            failed();
        }
        break;
    case ShowResult::Skipped:
        engine::log::warning("The ad was skipped before reaching the end.");
        if (skipped) {
            skipped();
        }
        break;
    case ShowResult::Finished:
        engine::log::info("The ad was successfully shown.");
        if (finished) {
            finished();
        }
        break;
    default:
        break;
    }
    // Runs after the action of the outcome, whichever it was, and also for a result that the
    // switch does not name.
    if (next) {
        next();
    }
}

void ZervaSdk::OnRewardedVideoComplete(ads::RewardedVideoAd&, const ads::Reward&) {
    // Works on a copy, so the action may start a new offer and overwrite the static while it is
    // running. The stored action is not cleared here; the next offer that shows a network video
    // replaces it.
    if (VideoAction complete = networkVideoComplete.get()) {
        complete();
    }
}

bool ZervaSdk::isShowing() {
    return ads::video::isShowing();
}

bool ZervaSdk::isSupported() {
    return ads::video::isSupported();
}

bool ZervaSdk::isInitialized() {
    return ads::video::isInitialized();
}

// Stores the end of the wait, not the time of watching: a call at 14:00:00 with 3600 s records
// 15:00:00. The saved text is what InitVideoAd reads back at the next launch.
void ZervaSdk::SetLastWatchTime() {
    nextWatchDateTime = engine::Clock::nowLocal().addSeconds(collingDownTime);
    engine::Engine::current().settings().setString(watchVideoTimeTag,
                                                   engine::toText(nextWatchDateTime));
}

bool ZervaSdk::IsCoolingDownOver() {
    // The comparison is strict, so the exact end time still counts as cooling down.
    return engine::Clock::nowLocal() > nextWatchDateTime.get();
}

std::string ZervaSdk::GetCoolingDownTime() {
    // Describes a wait only while IsCoolingDownOver is false. With 754 s left, the parts are 12
    // and 34, which gives "12:34".
    engine::TimeSpan left = nextWatchDateTime.get() - engine::Clock::nowLocal();
    return engine::format::twoDigits(left.minutesPart()) + ":" +
           engine::format::twoDigits(left.secondsPart());
}

void ZervaSdk::ShowInterstitialAndVideoAd() {
    if (IsVideoReady()) {
        // An empty action is accepted because the callbacks test each action before calling it.
        // The video then plays without a reward, and a network video also replaces the action of
        // an earlier offer.
        PlayVideo(nullptr);
    } else {
        ShowInterstitial();
    }
}

// This game never creates a banner, so the banner operations find nothing to act on.
void ZervaSdk::ShowBannerAd() {}
void ZervaSdk::HideBannerAd() {}
void ZervaSdk::CloseBanner() {
    HideBannerAd();
}
void ZervaSdk::LoadBannerAd() {}

std::string ZervaSdk::logInfo() const {
    return {};
}

// Only writes to the log; the ad clients stay in their statics.
void ZervaSdk::ReleaseSdk() {
    engine::log::info("OnDestroy!");
}

// These act only through an activity reference that nothing sets, so they do nothing.
void ZervaSdk::OnExit() {}
void ZervaSdk::ToastTextTest(const std::string&) {}

// Logs and grants nothing: reward actions run from the SDK callbacks, not from here.
void ZervaSdk::VideoSuc() {
    engine::log::info("Video Suc!!!");
}

void ZervaSdk::TestVideoSuc() {
    engine::log::info("watch video suc!!");
}

} // namespace game
