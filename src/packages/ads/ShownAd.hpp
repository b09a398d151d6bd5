#pragma once

#include "packages/ads/AdScript.hpp"

#include <functional>
#include <optional>
#include <string>

// The ad on screen. A shown ad covers the game: the window draws it as an overlay that the
// player watches to its end, skips or closes. Left alone it ends by itself after
// shownAdSeconds of unscaled time, the way its SDK's script says (watched to the end or
// skipped), which is how shown ads resolve in headless play. One ad shows at a time.
// Main thread only.
namespace packages::ads {

enum class AdKind { Interstitial, NetworkRewardedVideo, VideoSdk };

inline constexpr double shownAdSeconds = 2.0;

struct ShownAd {
    AdKind kind;
    // The ad unit id for the ad network, the placement for the video SDK.
    std::string unit;
    // Unscaled engine time when it began to show.
    double shownAt = 0;
};

std::optional<ShownAd> shownAd();

// The player's choices. Each ends the shown ad; its SDK reports the end at the next frame. No
// shown ad: nothing happens.
void finishShownAd();
void skipShownAd();
void closeShownAd();

namespace detail {
// Begins showing an ad that ends as `byItself` says (Finished or Skipped) unless the player ends it
// first; `ended` gets whether it was watched to its end. False, with nothing shown, while
// another ad is showing.
bool beginShow(AdKind kind, std::string unit, ShowEnd byItself, std::function<void(bool)> ended);
// Ends the shown ad whose time ran out.
void advanceShownAd();
} // namespace detail

} // namespace packages::ads
