#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace ui {

// One element for the window to draw, in screen pixels from the bottom-left corner. The element
// is the parallelogram corner, corner + right, corner + right + up, corner + up (a rectangle,
// turned by `rotation` when it or a parent is turned); `rect` is the smallest screen rectangle
// holding it. Nothing outside `clip` shows.
struct DrawItem {
    DrawKind kind = DrawKind::Image;
    const GameObject* object = nullptr; // whose graphic it is; for an option row, the dropdown's
    Rect rect;
    Vec2 corner{0, 0};
    Vec2 right{0, 0};
    Vec2 up{0, 0};
    float rotation = 0; // degrees, counter-clockwise
    Rect clip;
    Color color;                      // exactly as stored: the window clamps each channel to 0..1
    std::shared_ptr<Texture> texture; // none: a plain rectangle of the colour

    // Images only. The fill origin is one the method has (others come as 0).
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

    // Texts only; the font size in pixels.
    std::string text;
    float fontPixels = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    // The state of the control on the element's own object: held, or not interactable. An
    // option row of an open list is `selected` when it is the dropdown's current choice.
    bool pressed = false;
    bool disabled = false;
    bool selected = false;
};

// Everything the canvases show now, from the bottom up: the draw order of the event system, then
// the open option list (each row a white background, grey for the current choice, and its text
// in the caption's colour and size). Disabled graphics, elements of no area and the graphic of a
// mask that hides it are left out.
std::vector<DrawItem> drawList();

} // namespace ui
} // namespace engine
