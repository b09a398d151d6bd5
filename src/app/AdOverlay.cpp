/*
 * Lays out and draws the overlay of an ad on show, and turns taps and the back key into choices.
 * Drawing and hit testing each work out the same layout from the ad's kind and the screen size, so
 * a tap matches the button seen only if both are given the same size. Nothing is remembered
 * between calls: progress comes from the time passed in. A choice is merely returned; passing it
 * to choose is what acts on the ad.
 */
#include "app/AdOverlay.hpp"

#include "engine/core/Math.hpp"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::Vec2;
using engine::ui::DrawItem;
using engine::ui::Rect;

// Sizes are parts of the screen's shorter side, so the overlay looks the same on a phone held
// either way.
constexpr float titleFont = 0.07f;
constexpr float labelFont = 0.045f;
constexpr float barHeight = 0.02f;
constexpr float buttonHeight = 0.12f;
constexpr float buttonWidth = 0.5f;
constexpr float buttonGap = 0.05f;

const engine::Color panelColor{0.04f, 0.05f, 0.07f, 0.96f};
const engine::Color inkColor{1, 1, 1, 1};
const engine::Color trackColor{0.25f, 0.27f, 0.31f, 1};
const engine::Color watchedColor{0.95f, 0.75f, 0.2f, 1};
const engine::Color buttonColor{0.24f, 0.26f, 0.3f, 1};
const engine::Color watchColor{0.18f, 0.5f, 0.27f, 1};

// Every kind except Interstitial counts as rewarded, so a kind added later would get the Skip and
// watch buttons.
bool rewarded(packages::ads::AdKind kind) {
    return kind != packages::ads::AdKind::Interstitial;
}

// A whole-pixel rectangle of that size centred on the point.
Rect centredOn(Vec2 centre, float width, float height) {
    // Corner and size are rounded separately, so all four edges land on whole pixels and equal
    // sizes stay equal wherever they are centred.
    Vec2 min{std::round(centre.x - width / 2), std::round(centre.y - height / 2)};
    return {min, min + Vec2(std::round(width), std::round(height))};
}

// The corner with the right and up vectors spans the same area as rect, so the two must be kept in
// step. Clipping to the whole screen leaves the box uncut within it.
DrawItem box(const Rect& rect, engine::Color color, const Rect& screen) {
    DrawItem item;
    item.kind = engine::ui::DrawKind::Image;
    item.corner = rect.min;
    item.right = {rect.width(), 0};
    item.up = {0, rect.height()};
    item.rect = rect;
    item.clip = screen;
    item.color = color;
    return item;
}

// Starts as a box for the geometry and clip, then becomes text, so the ink colour applies to the
// letters and no background is drawn.
DrawItem label(const Rect& rect, std::string_view text, float fontPixels, const Rect& screen) {
    DrawItem item = box(rect, inkColor, screen);
    item.kind = engine::ui::DrawKind::Text;
    item.text = std::string(text);
    item.fontPixels = std::round(fontPixels);
    item.alignment = engine::ui::TextAnchor::MiddleCenter;
    item.wrap = true;
    return item;
}

float shorterSide(int width, int height) {
    return static_cast<float>(std::min(width, height));
}

} // namespace

AdOverlayLayout adOverlayLayout(packages::ads::AdKind kind, int width, int height) {
    auto w = static_cast<float>(width);
    auto h = static_cast<float>(height);
    float u = shorterSide(width, height);
    AdOverlayLayout layout;
    layout.title = rewarded(kind) ? "Video ad" : "Ad";
    layout.titleBox = centredOn({w / 2, h * 0.62f}, w, u * titleFont * 1.8f);
    // Below 100 pixels on the shorter side the bar would be thinner than 2 pixels, so it is held
    // at 2.
    layout.bar = centredOn({w / 2, h * 0.48f}, w * 0.6f, std::max(u * barHeight, 2.0f));

    std::vector<std::pair<AdChoice, std::string_view>> choices;
    if (rewarded(kind)) {
        choices = {{AdChoice::Skip, "Skip"}, {AdChoice::WatchToEnd, "Watch to the end"}};
    } else {
        choices = {{AdChoice::Close, "Close"}};
    }
    auto n = static_cast<float>(choices.size());
    float gap = u * buttonGap;
    // As wide as they may be while the row keeps to nine tenths of the screen.
    float each = std::min(u * buttonWidth, (w * 0.9f - gap * (n - 1)) / n);
    // Centres the row. On 1080 by 1920 with two buttons the gap is 54, each button is min(540,
    // 459) = 459 wide, and left is (1080 - 972) / 2 = 54, with centres at 283.5 and 796.5. A lone
    // Close button keeps its 540.
    float left = (w - (each * n + gap * (n - 1))) / 2;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        float x = left + (each + gap) * static_cast<float>(i) + each / 2;
        layout.buttons.push_back({choices[i].first, choices[i].second,
                                  centredOn({x, h * 0.3f}, each, u * buttonHeight)});
    }
    return layout;
}

// Goes from 0 when the ad appears to 1 after shownAdSeconds, and the clamp holds it there.
// Reaching 1 does not end the ad here.
float watchedPart(const packages::ads::ShownAd& ad, double now) {
    double part = (now - ad.shownAt) / packages::ads::shownAdSeconds;
    return engine::math::clamp01(static_cast<float>(part));
}

void appendAdOverlay(std::vector<DrawItem>& items, const packages::ads::ShownAd& ad, double now,
                     int width, int height) {
    // A screen without area adds nothing and leaves the items as they were.
    if (width <= 0 || height <= 0) {
        return;
    }
    float u = shorterSide(width, height);
    Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    AdOverlayLayout layout = adOverlayLayout(ad.kind, width, height);

    // The order matters: the panel goes in before the title and bar, the track before its filled
    // part, and each button's box before its label.
    items.push_back(box(screen, panelColor, screen));
    items.push_back(label(layout.titleBox, layout.title, u * titleFont, screen));
    items.push_back(box(layout.bar, trackColor, screen));
    // Keeps the full rectangle of the track; the fill amount alone decides how much of it shows,
    // so the layout need not change with time.
    DrawItem watched = box(layout.bar, watchedColor, screen);
    watched.imageType = engine::ui::ImageType::Filled;
    watched.fillMethod = engine::ui::FillMethod::Horizontal;
    watched.fillAmount = watchedPart(ad, now);
    items.push_back(watched);
    for (const AdButton& button : layout.buttons) {
        bool watch = button.choice == AdChoice::WatchToEnd;
        items.push_back(box(button.rect, watch ? watchColor : buttonColor, screen));
        items.push_back(label(button.rect, button.label, u * labelFont, screen));
    }
}

// Tests the buttons only, so a tap on the title, the bar or a gap gives nullopt. Time plays no
// part: the buttons answer from the start.
std::optional<AdChoice> adChoiceAt(packages::ads::AdKind kind, Vec2 point, int width, int height) {
    for (const AdButton& button : adOverlayLayout(kind, width, height).buttons) {
        if (button.rect.contains(point)) {
            return button.choice;
        }
    }
    return std::nullopt;
}

// Back takes the way out that the layout offers for this kind, never WatchToEnd.
AdChoice backKeyChoice(packages::ads::AdKind kind) {
    return rewarded(kind) ? AdChoice::Skip : AdChoice::Close;
}

// Acts on whichever ad packages::ads is showing, since no ad is passed in. The layout offers Skip
// and WatchToEnd for rewarded kinds and Close for an interstitial, but that pairing is not checked
// here.
void choose(AdChoice choice) {
    switch (choice) {
    case AdChoice::Skip:
        packages::ads::skipShownAd();
        break;
    case AdChoice::WatchToEnd:
        packages::ads::finishShownAd();
        break;
    case AdChoice::Close:
        packages::ads::closeShownAd();
        break;
    }
}

} // namespace app
