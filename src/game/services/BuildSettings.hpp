#pragma once

#include "packages/platform/JavaBridge.hpp"

#include <string_view>

// Constants of the build: the ad unit ids and the video-ad game id (public identifiers of this
// app on the ad services), the store page prefixes and the developer's values on the store.
namespace game::build {

inline constexpr std::string_view interstitialUnitId = "ca-app-pub-5063917248150637/3152806479";
inline constexpr std::string_view bannerUnitId = "ca-app-pub-5063917248150637/2940381726";
inline constexpr std::string_view rewardedVideoUnitId = "ca-app-pub-5063917248150637/8026451390";
inline constexpr std::string_view videoAdGameId = "9418260";

// Followed by an app's package id.
inline constexpr std::string_view appDetailsPrefix =
    "https://store.quillmoor.example/apps/details?id=";
// Followed by the developer name.
inline constexpr std::string_view developerPagePrefix =
    "https://store.quillmoor.example/apps/developer?name=";
// Followed by the numeric developer id.
inline constexpr std::string_view developerIdPagePrefix =
    "https://store.quillmoor.example/apps/dev?id=";

inline constexpr std::string_view developerName = "Pemrik+Game+Studio";
inline constexpr std::string_view developerId = "2617350946265127453";

// This app's own package id is the one the phone has installed.
inline constexpr std::string_view appPackageId = packages::platform::applicationId;

} // namespace game::build
