/*
 * Measures the text through the text cache, sizes a box around it, and appends the box and then a
 * label to the draw list; buildUiMesh keeps that order, so the label lands on top.
 */
#include "app/Toast.hpp"

#include "app/TextCache.hpp"

#include <algorithm>
#include <cmath>

namespace app {

void appendToast(std::vector<engine::ui::DrawItem>& items, std::string_view text, int width,
                 int height, TextCache& textCache) {
    if (text.empty() || width <= 0 || height <= 0) {
        return;
    }
    auto w = static_cast<float>(width);
    auto h = static_cast<float>(height);
    // The smaller side sets the size, so it survives turning the screen: 1080 by 1920 gives 43
    // pixels, and a text width of at most 864 - 86 = 778.
    float fontPixels = std::round(std::min(w, h) * 0.04f);
    float padX = fontPixels;
    float padY = fontPixels * 0.6f;
    float widest = w * 0.8f - 2 * padX;
    const TextLayout& laid =
        textCache.layout(text, static_cast<int>(fontPixels), std::max(widest, 1.0f));
    // Rounded up to leave room for the measured lines when the label is laid out again; capped
    // because an unbreakable word can exceed the wrap width.
    float boxW = std::min(std::ceil(laid.width()), widest) + 2 * padX;
    float boxH = laid.height() + 2 * padY;
    engine::Vec2 corner{std::round((w - boxW) / 2), std::round(h * 0.1f)};
    engine::ui::Rect screen{{0, 0}, {w, h}};

    engine::ui::DrawItem box;
    box.kind = engine::ui::DrawKind::Image;
    box.corner = corner;
    box.right = {boxW, 0};
    box.up = {0, boxH};
    box.rect = {corner, corner + engine::Vec2(boxW, boxH)};
    box.clip = screen;
    box.color = {0.2f, 0.2f, 0.2f, 0.9f};
    items.push_back(box);

    engine::ui::DrawItem label = box;
    label.kind = engine::ui::DrawKind::Text;
    label.corner = corner + engine::Vec2(padX, padY);
    label.right = {boxW - 2 * padX, 0};
    label.up = {0, boxH - 2 * padY};
    label.rect = {label.corner, label.corner + label.right + label.up};
    label.color = {1, 1, 1, 1};
    label.text = std::string(text);
    label.fontPixels = fontPixels;
    label.alignment = engine::ui::TextAnchor::MiddleCenter;
    label.wrap = true;
    items.push_back(label);
}

} // namespace app
