#pragma once

#include "packages/ads/AdScript.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The simulated video-ad SDK: initialised once with a numeric game id, it fills one ad by itself
// and again after every show; each show reports one result, on the main thread (see
// AdDelivery.hpp). The game id's placements are "video" (the default) and "rewardedVideo"; any
// placement plays the one filled ad. It runs only where it is supported: on Android.
// Main thread only.
namespace packages::ads::video {

inline constexpr std::string_view defaultPlacement = "video";
inline constexpr std::string_view rewardedPlacement = "rewardedVideo";

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

// A second call, an unsupported platform or a game id that is not a number: nothing happens
// (the last is logged).
void initialize(std::string_view gameId, bool testMode);

bool isSupported();
bool isInitialized();
bool isShowing();
bool testMode();

// An ad is ready for the default placement / for that placement (false for unknown ones).
bool isReady();
bool isReady(std::string_view placementId);

// Shows the placement (none: the default one). Not initialised, not ready, an unknown
// placement, another ad on screen or a scripted failure: the result is Failed.
void show(std::optional<std::string_view> placementId, ShowOptions options);

// The outcomes of the fills (loads) and shows.
Script& script();

namespace detail {
// Completes a fill that is due.
void advance();
} // namespace detail

} // namespace packages::ads::video
