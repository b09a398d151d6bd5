#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/EnumField.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace engine::ui {

// The root of a UI tree, covering the whole screen. Layouts are written for the reference
// resolution and scaled to the screen by one factor: the width ratio and the height ratio
// blended in log space, matchWidthOrHeight 0 following the width, 1 the height, 0.5 both
// equally (so a 16:9 layout on a 4:3 screen shrinks a little and overflows a little). The
// canvas's own RectTransform and Transform are not used.
//
// The screen size comes from Input; while it is unset (0) the screen counts as the reference
// resolution. A reference size that is not positive, or a non-finite match, gives the factor 1.
//
// Canvases draw by sortOrder, higher on top; equal orders draw in the order the canvases first
// woke. A canvas inside another canvas is only a part of the outer one.
// With screenMatchMode Expand the factor is the smaller of the two ratios instead, so the whole
// reference layout stays on any screen and a wider or taller one only adds room around it: what
// is pinned to different corners or edges moves apart, never together.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    Vec2 screenSize() const;
    float scaleFactor() const;
    // The whole screen: the local rectangle starts at (0, 0) and spans the screen in canvas units.
    UiFrame rootFrame() const;

    static void reflect(TypeBuilder<Canvas>& t);

protected:
    void awake() override;
};

// The outermost canvas holding an object (itself included), or nothing.
Canvas* canvasOf(const GameObject& object);

} // namespace engine::ui

namespace engine {

template <>
struct EnumNames<ui::ScreenMatchMode> {
    static constexpr std::array names{
        std::pair{ui::ScreenMatchMode::MatchWidthOrHeight, std::string_view("MatchWidthOrHeight")},
        std::pair{ui::ScreenMatchMode::Expand, std::string_view("Expand")}};
};

} // namespace engine
