/*
 * Asks one simulated ad SDK for an ad on construction, then polls that SDK after each frame and
 * shows the ad the first time it is ready. The kind picks the same branch in the constructor and
 * in afterFrame, so each pointer is used only by the kind that set it.
 */
#include "app/AdPreview.hpp"

#include "game/services/BuildSettings.hpp"
#include "packages/ads/VideoAds.hpp"

#include <string>

namespace app {

namespace ads = packages::ads;

std::optional<ads::AdKind> adKindByName(std::string_view name) {
    for (const auto& [known, kind] : adKindNames) {
        if (known == name) {
            return kind;
        }
    }
    return std::nullopt;
}

AdPreview::AdPreview(ads::AdKind kind) : kind_(kind) {
    switch (kind) {
    case ads::AdKind::Interstitial:
        interstitial_ = ads::InterstitialAd::create(std::string(game::build::interstitialUnitId));
        interstitial_->loadAd({});
        break;
    case ads::AdKind::NetworkRewardedVideo:
        video_ = ads::RewardedVideoAd::create();
        video_->loadAd({}, game::build::rewardedVideoUnitId);
        break;
    case ads::AdKind::VideoSdk:
        ads::video::initialize(game::build::videoAdGameId, true);
        break;
    }
}

void AdPreview::afterFrame() {
    if (shown_) {
        return;
    }
    switch (kind_) {
    case ads::AdKind::Interstitial:
        // The readiness answer goes straight into shown_, so a no lets the next frame ask again,
        // without a second load, and a yes ends the polling for good.
        shown_ = interstitial_->isLoaded();
        if (shown_) {
            interstitial_->show();
        }
        break;
    case ads::AdKind::NetworkRewardedVideo:
        shown_ = video_->isLoaded();
        if (shown_) {
            video_->show();
        }
        break;
    case ads::AdKind::VideoSdk:
        shown_ = ads::video::isReady(ads::video::rewardedPlacement);
        if (shown_) {
            ads::video::show(ads::video::rewardedPlacement, {});
        }
        break;
    }
}

} // namespace app
