#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/services/BuildSettings.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/Event.hpp"
#include "packages/ads/VideoAds.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// A video completion action: grants an offer's reward once its video was watched to the end.
using VideoAction = std::function<void()>;

// The action that runs a screen's method, or does nothing once the screen is gone: a reward that
// arrives after its screen was unloaded has nowhere to go.
template <class T>
VideoAction rewardAction(T& screen, void (T::*method)()) {
    engine::Ref<T> target(screen);
    return [target, method] {
        if (T* t = target.get()) {
            (t->*method)();
        }
    };
}

// The one service object through which the game reaches the ad SDKs, the native toast and the
// store developer page. A persistent singleton: the first facade keeps itself across scene
// loads and sets the SDKs up once; a later one removes itself as it is created.
class ZervaSdk : public engine::Behaviour {
public:
    // The template of the cross-promotion panels, copied once when the kept facade starts; may
    // be empty.
    std::shared_ptr<engine::Prefab> moregameObj;
    std::string adUnitId{build::interstitialUnitId};
    // No banner is ever created for it.
    std::string adBannerId{build::bannerUnitId};
    std::string videoAdGameId{build::videoAdGameId};
    std::string dev_name{build::developerName};

    static engine::ProcessStatic<engine::Ref<ZervaSdk>> _instance;
    static engine::ProcessStatic<bool> IsAdInitDone;
    // Made by the set-up, on Android only.
    static engine::ProcessStatic<std::shared_ptr<packages::ads::InterstitialAd>> interstitialAd;

    static engine::ProcessStatic<std::shared_ptr<packages::ads::RewardedVideoAd>> videoAd;
    // Empty switches the ad-network path of ShowVideoAd off.
    static engine::ProcessStatic<std::string> networkVideoId;
    // The action of the latest offer that showed an ad-network video.
    static engine::ProcessStatic<VideoAction> networkVideoComplete;
    // The actions of the latest video-ad SDK show request.
    static engine::ProcessStatic<VideoAction> _handleFinished;
    static engine::ProcessStatic<VideoAction> _handleSkipped;
    static engine::ProcessStatic<VideoAction> _handleFailed;
    static engine::ProcessStatic<VideoAction> _onContinue;
    // End of the video cooldown (local time).
    static engine::ProcessStatic<engine::DateTime> nextWatchDateTime;
    static constexpr std::string_view watchVideoTimeTag = keys::watchVideoTime;
    static engine::ProcessStatic<float> collingDownTime;
    // Subscribers may come and go; nothing raises it.
    static engine::ProcessStatic<packages::ads::Event<>> VideoComplete;

    static void reflect(engine::TypeBuilder<ZervaSdk>& t);

    // The kept facade; when none is recorded (or it is gone), the first active one in the loaded
    // scenes, then recorded. Null when there is none.
    static ZervaSdk* Instance();

    // On Android: shows the loaded interstitial, else requests one.
    void ShowInterstitial();
    // On Android: a long native toast, shown from the UI thread.
    static void showToast(const std::string& msg);
    void OpenMoreGame();
    // Hand-overs to the promotion panels: this app's store page for a rating, and the quit
    // dialog. The two closes have nothing to do: each panel closes itself.
    void RateApp();
    void OnQuitGame();
    void CloseMoreGame();
    void CloseQuitGame();

    // Plays the first ready video, the video-ad SDK's before the ad network's; the action runs
    // later, only when that video was watched to its end. No video: a toast, and a request.
    static void ShowVideoAd(VideoAction handleFinished);
    static void PlayVideo(VideoAction handleFinished);
    // The video-ad SDK has an ad ready for its default placement; the zone is not used.
    static bool IsReady(std::string_view zoneID = {});
    static bool IsVideoReady();
    static void ShowAd(const std::string& zoneID = {}, VideoAction handleFinished = {},
                       VideoAction handleSkipped = {}, VideoAction handleFailed = {},
                       VideoAction onContinue = {});
    static void HandleShowResult(packages::ads::video::ShowResult result);
    static void OnRewardedVideoComplete(packages::ads::RewardedVideoAd& sender,
                                        const packages::ads::Reward& reward);

    static bool isShowing();
    static bool isSupported();
    static bool isInitialized();

    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    // "mm:ss" to the end of the cooldown; the hours are not shown.
    static std::string GetCoolingDownTime();

    // Kept for screens that may wire them; no code calls these.
    void ShowInterstitialAndVideoAd();
    void ShowBannerAd();
    void HideBannerAd();
    void CloseBanner();
    void LoadBannerAd();
    std::string logInfo() const;
    void ReleaseSdk();
    void OnExit();
    void ToastTextTest(const std::string& text);
    void VideoSuc();
    void TestVideoSuc();

protected:
    void awake() override;
    void start() override;

private:
    void OnInit();
    void InitMoreGame();
    void InitAd();
    void CreateInterstitialAd();
    static void ShowNetworkInterstitialAd();
    static void LoadInterstitialAd();
    static void OnAdClosed(packages::ads::InterstitialAd& sender);
    void InitVideoAd();
    static void CreateVideoAd();
    static void LoadNetworkVideoAd();
    static void PlayNetworkVideoAd();
};

} // namespace game
