#pragma once

#include "engine/ui/DrawList.hpp"
#include "packages/ads/ShownAd.hpp"

#include <optional>
#include <string_view>
#include <vector>

// The simulated ad SDKs' own screen, drawn over everything while their ad shows: a dark panel
// over the whole screen with the kind of ad, a bar of its watch time and the player's choices.
// Its texts are the SDKs', in English. Positions are drawable pixels from the bottom-left corner.
namespace app {

enum class AdChoice { Skip, WatchToEnd, Close };

struct AdButton {
    AdChoice choice;
    std::string_view label;
    engine::ui::Rect rect;
};

struct AdOverlayLayout {
    std::string_view title; // "Video ad" for the rewarded kinds, "Ad" for an interstitial
    engine::ui::Rect titleBox;
    engine::ui::Rect bar;
    // Left to right: "Skip" and "Watch to the end" for rewarded videos, "Close" for an
    // interstitial.
    std::vector<AdButton> buttons;
};

AdOverlayLayout adOverlayLayout(packages::ads::AdKind kind, int width, int height);

// The part of the ad's watch time (shownAdSeconds of unscaled time) gone by at `now`: 0 to 1.
float watchedPart(const packages::ads::ShownAd& ad, double now);

// The overlay's items at unscaled time `now`, appended over those already in the list. Nothing
// for a screen of no size.
void appendAdOverlay(std::vector<engine::ui::DrawItem>& items, const packages::ads::ShownAd& ad,
                     double now, int width, int height);

// The button under the point, if any.
std::optional<AdChoice> adChoiceAt(packages::ads::AdKind kind, engine::Vec2 point, int width,
                                   int height);

// The back key skips a rewarded video and closes an interstitial.
AdChoice backKeyChoice(packages::ads::AdKind kind);

// Ends the shown ad through its SDK as the player chose.
void choose(AdChoice choice);

} // namespace app
