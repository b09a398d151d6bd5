#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <optional>

namespace engine {

class GameObject;

namespace ui {

// An axis-aligned rectangle: in screen pixels from the bottom-left corner (where Input reports
// pointers), or in an element's own units. Points on the left and bottom edges are inside, points
// on the right and top edges are not, so neighbours sharing an edge never both take a point.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return !(max.x > min.x && max.y > min.y); }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Rect intersect(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where an element lies: its rectangle in its own units, around its pivot, and the map from those
// units to screen pixels (the canvas scale and every scale and rotation down to the element).
struct UiFrame {
    Rect local;
    glm::mat2 axes{1.0f}; // columns: one local unit along x and along y, in pixels
    Vec2 origin{0, 0};    // the pivot on screen

    Vec2 toScreen(Vec2 point) const { return origin + axes * point; }
    // Nothing when the element is squashed flat (a zero scale).
    std::optional<Vec2> toLocal(Vec2 screen) const;
    bool contains(Vec2 screen) const;
    // The smallest screen rectangle holding the whole element.
    Rect bounds() const;
    // Pixels per local unit upwards: what a font size in canvas units becomes on screen.
    float verticalScale() const;
    // The element's turn on screen in degrees, counter-clockwise.
    float rotationDegrees() const;
};

// The rectangle of a UI object relative to its parent's. The anchors are fractions of the parent's
// rectangle (equal anchors pin a point, different ones stretch); the size is the anchors' span plus
// sizeDelta; the pivot is the point of the element (as a fraction of its size) placed at the
// anchors' reference point plus the anchored position.
//
// The anchored position is the x and y of the object's Transform local position, so code that
// moves a strip with setLocalPosition moves it on screen, and a scene file writes it as the
// object's `position`. The Transform's local scale (x, y) and its turn about z apply around the
// pivot, to the element and everything under it.
//
// A UI object without a RectTransform is laid out as one stretched over its parent (anchors 0 to
// 1, sizeDelta 0, pivot in the middle).
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    static void reflect(TypeBuilder<RectTransform>& t);
};

// The frame of an object inside its parent's frame.
UiFrame placeFrame(const UiFrame& parent, const GameObject& object);

// The frame of an object on its outermost canvas; nothing when no canvas holds it. Hidden objects
// have frames too.
std::optional<UiFrame> frameOf(const GameObject& object);

} // namespace ui
} // namespace engine
