/*
 * Lays out UI elements by turning anchors, pivot and size into frames that map local units to
 * screen pixels. frameOf climbs from the object to its canvas, then runs placeFrame from the top
 * down, each result becoming the parent of the next. Hit tests go the other way, through the
 * inverse of a frame's axes.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

#include <cmath>
#include <vector>

namespace engine::ui {

Rect Rect::intersect(const Rect& other) const {
    Rect r{glm::max(min, other.min), glm::min(max, other.max)};
    // Without overlap max falls below min. Spans 0 to 2 and 5 to 8 give min 5 and max 2; raising
    // max to 5 leaves an empty rectangle that contains no point.
    r.max = glm::max(r.max, r.min);
    return r;
}

std::optional<Vec2> UiFrame::toLocal(Vec2 screen) const {
    float det = glm::determinant(axes);
    // A zero scale on either axis makes the determinant zero, so there is no inverse to map back
    // with.
    if (!std::isfinite(det) || det == 0.0f) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (screen - origin);
}

bool UiFrame::contains(Vec2 screen) const {
    std::optional<Vec2> p = toLocal(screen);
    return p && local.contains(*p);
}

Rect UiFrame::bounds() const {
    // After a turn a different corner can be the outermost on each side, so all four are mapped.
    Vec2 corners[] = {toScreen(local.min), toScreen({local.max.x, local.min.y}),
                      toScreen(local.max), toScreen({local.min.x, local.max.y})};
    Rect r{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

float UiFrame::verticalScale() const {
    return glm::length(axes[1]);
}

float UiFrame::rotationDegrees() const {
    return glm::degrees(std::atan2(axes[0].y, axes[0].x));
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({position.x, position.y, p.z});
}

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

UiFrame placeFrame(const UiFrame& parent, const GameObject& object) {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
    if (const auto* rt = object.getComponent<RectTransform>()) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
    }
    const Transform& t = object.transform();
    Vec3 position = t.localPosition();
    Vec3 scale = t.localScale();
    float turn = glm::radians(t.localEulerAngles().z);

    Vec2 from = parent.local.min + anchorMin * parent.local.size();
    Vec2 to = parent.local.min + anchorMax * parent.local.size();
    // With a parent spanning 0 to 200, both anchors 0.5 and sizeDelta 100, from and to are 100 and
    // the size is 100; a position of 10 puts the pivot at 110.
    Vec2 size = (to - from) + sizeDelta;
    Vec2 pivotAt = from + (to - from) * pivot + Vec2(position.x, position.y);

    // An unturned element keeps exact axes (cos 0 = 1, sin 0 = 0).
    float c = turn == 0.0f ? 1.0f : std::cos(turn);
    float s = turn == 0.0f ? 0.0f : std::sin(turn);
    glm::mat2 rotation(c, s, -s, c);
    glm::mat2 scaling(scale.x, 0.0f, 0.0f, scale.y);

    UiFrame frame;
    frame.local = {-pivot * size, (Vec2(1, 1) - pivot) * size};
    // Applied right to left: the element's scale, its turn, then the parent's map.
    frame.axes = parent.axes * rotation * scaling;
    frame.origin = parent.toScreen(pivotAt);
    return frame;
}

std::optional<UiFrame> frameOf(const GameObject& object) {
    const Canvas* canvas = canvasOf(object);
    if (!canvas) {
        return std::nullopt;
    }
    std::vector<const GameObject*> chain;
    // The canvas's own object stays out of the chain, because rootFrame already stands for it.
    for (const GameObject* o = &object; o != &canvas->gameObject(); o = o->parent()) {
        chain.push_back(o);
    }
    UiFrame frame = canvas->rootFrame();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        frame = placeFrame(frame, **it);
    }
    return frame;
}

} // namespace engine::ui
