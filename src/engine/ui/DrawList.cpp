/*
 * Builds a flat list of what to draw, from the bottom of the screen picture to the top, anew on
 * each call. The event system's walk hands over each visible object with its frame and clip, and
 * each enabled graphic of nonzero area on it becomes one item that copies the graphic's look and
 * the control state. The rows of an open option list are appended last, so they cover everything
 * else. The order of the vector is the only record of depth.
 */
#include "engine/ui/DrawList.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {
namespace {

// An origin counts from 0, so 3 is valid for Radial360 but comes out as 0 for the other methods.
int originCount(FillMethod method) {
    return method == FillMethod::Radial360 ? 4 : 2;
}

// The part of the element's rectangle the sprite fills without stretching, placed by the pivot
// (the local origin).
Rect keepAspect(const Rect& local, const Texture& sprite) {
    // Needs a non-empty rectangle and a sprite with positive sides, which addGraphic checks first.
    // Example: a rectangle from (-50, -50) to (150, 50) with a square sprite gives a fitted size
    // of 100 by 100 and a pivot of (0.25, 0.5), so the result runs from (-25, -50) to (75, 50).
    Vec2 size = local.size();
    float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    Vec2 fitted =
        size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    Vec2 pivot = -local.min / size;
    return {-pivot * fitted, (Vec2(1, 1) - pivot) * fitted};
}

DrawItem place(const UiFrame& frame, const Rect& local, const Rect& clip) {
    DrawItem item;
    item.corner = frame.toScreen(local.min);
    item.right = frame.axes * Vec2(local.width(), 0);
    item.up = frame.axes * Vec2(0, local.height());
    item.rotation = frame.rotationDegrees();
    // The bounds come from a copy of the frame holding the rectangle really drawn, which may be
    // smaller than the element's own after keepAspect.
    UiFrame shape = frame;
    shape.local = local;
    item.rect = shape.bounds();
    item.clip = clip;
    return item;
}

void addGraphic(std::vector<DrawItem>& out, const UiNode& node, const Graphic& g) {
    Rect local = node.frame.local;
    const auto* image = dynamic_cast<const Image*>(&g);
    if (image && image->preserveAspect && image->sprite && image->sprite->width > 0 &&
        image->sprite->height > 0 && !local.empty()) {
        local = keepAspect(local, *image->sprite);
    }
    if (local.empty()) {
        return;
    }
    DrawItem item = place(node.frame, local, node.clip);
    item.kind = g.drawKind();
    item.object = node.object;
    item.color = g.color;
    if (image) {
        item.texture = image->sprite;
        item.imageType = image->type;
        item.fillMethod = image->fillMethod;
        bool known = image->fillOrigin >= 0 && image->fillOrigin < originCount(image->fillMethod);
        item.fillOrigin = known ? image->fillOrigin : 0;
        item.fillAmount = image->fillAmount();
        item.fillClockwise = image->fillClockwise;
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
        item.texture = raw->texture;
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
        item.text = text->text;
        // A font size of 20 under a vertical scale of 1.5 gives 30 pixels.
        item.fontPixels = static_cast<float>(text->fontSize) * node.frame.verticalScale();
        item.alignment = text->alignment;
        item.wrap = text->wrap;
    }
    if (const auto* control = node.object->getComponent<Selectable>()) {
        item.pressed = control->held();
        item.disabled = !control->interactable;
    }
    out.push_back(std::move(item));
}

void addOptionList(std::vector<DrawItem>& out, const EventSystem& events, const Dropdown& d) {
    const Canvas* canvas = canvasOf(d.gameObject());
    if (!canvas) {
        return;
    }
    // The rows are clipped by the whole canvas and not by the dropdown's own clip, so a mask
    // around the dropdown does not cut its list.
    Rect screen = canvas->rootFrame().bounds();
    const Text* caption = d.captionText.get();
    std::vector<Rect> rows = events.optionRows(d);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int row = static_cast<int>(i);
        UiFrame frame;
        // The rows are already in screen pixels, so the frame gets nothing but its local
        // rectangle.
        frame.local = rows[i];
        DrawItem background = place(frame, rows[i], screen);
        background.object = &d.gameObject();
        background.selected = row == d.value();
        background.pressed = events.rowPressed(row);
        background.color = background.selected ? Color{0.8f, 0.8f, 0.8f, 1} : Color{};
        out.push_back(background);

        // The text keeps a margin of a fifth of the row's height from the row's left edge.
        float margin = rows[i].height() * 0.2f;
        Rect inset{{rows[i].min.x + margin, rows[i].min.y},
                   {rows[i].max.x - margin, rows[i].max.y}};
        // In a row narrower than two margins the inset turns inside out: 10 wide and 40 high gives
        // a margin of 8 and edges at 8 and 2. The text then takes the whole row.
        DrawItem label = place(frame, inset.empty() ? rows[i] : inset, screen);
        label.kind = DrawKind::Text;
        label.object = &d.gameObject();
        label.text = d.options[i];
        label.color = caption ? caption->color : Color{0, 0, 0, 1};
        std::optional<UiFrame> captionFrame =
            caption ? frameOf(caption->gameObject()) : std::nullopt;
        label.fontPixels = caption && captionFrame ? static_cast<float>(caption->fontSize) *
                                                         captionFrame->verticalScale()
                                                   : rows[i].height() * 0.5f;
        label.alignment = TextAnchor::MiddleLeft;
        label.wrap = false;
        label.selected = background.selected;
        out.push_back(label);
    }
}

} // namespace

std::vector<DrawItem> drawList() {
    std::vector<DrawItem> out;
    const EventSystem* events = World::current().system<EventSystem>();
    if (!events) {
        return out;
    }
    events->forEachNode([&](const UiNode& node) {
        const Mask* mask = node.object->getComponent<Mask>();
        // This return skips the graphics of the mask's own object only; the walk still goes on to
        // its children.
        if (mask && mask->enabled() && !mask->showMaskGraphic) {
            return;
        }
        for (const auto& c : node.object->components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->alive() && g->enabled()) {
                addGraphic(out, node, *g);
            }
        }
    });
    if (const Dropdown* open = events->expandedDropdown()) {
        addOptionList(out, *events, *open);
    }
    return out;
}

} // namespace engine::ui
