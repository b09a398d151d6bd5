#pragma once

#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/ShownAd.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace app {

// The names --show-ad takes: the ad network's interstitial and rewarded video, and the video-ad
// SDK's video.
inline constexpr std::array<std::pair<std::string_view, packages::ads::AdKind>, 3> adKindNames{{
    {"interstitial", packages::ads::AdKind::Interstitial},
    {"network-video", packages::ads::AdKind::NetworkRewardedVideo},
    {"video", packages::ads::AdKind::VideoSdk},
}};

std::optional<packages::ads::AdKind> adKindByName(std::string_view name);

// An ad of one kind shown as soon as its simulated SDK has one, for a look at the ad overlay
// (--show-ad): it asks the SDK as the game does, with the game's ad units, then shows the ad
// once. The SDKs behave as the ad profile says, so it may never show.
class AdPreview {
public:
    explicit AdPreview(packages::ads::AdKind kind);

    // After each frame.
    void afterFrame();

private:
    packages::ads::AdKind kind_;
    std::shared_ptr<packages::ads::InterstitialAd> interstitial_;
    std::shared_ptr<packages::ads::RewardedVideoAd> video_;
    bool shown_ = false;
};

} // namespace app
