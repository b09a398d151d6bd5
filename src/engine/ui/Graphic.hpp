#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/EnumField.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <string>

namespace engine::ui {

enum class DrawKind { Image, RawImage, Text };

// Anything a canvas draws. The colour is kept exactly as written, channels outside 0 to 1
// included (a fade steps its alpha past its ends); only drawing clamps it. An enabled raycast
// target takes the pointers over it, for itself or the control above it.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    virtual DrawKind drawKind() const = 0;

    // The colour's channels one by one, for animation curves ("color.r" ... "color.a").
    float colorR() const { return color.r; }
    float colorG() const { return color.g; }
    float colorB() const { return color.b; }
    float colorA() const { return color.a; }
    void setColorR(float v) { color.r = v; }
    void setColorG(float v) { color.g = v; }
    void setColorB(float v) { color.b = v; }
    void setColorA(float v) { color.a = v; }

    static void reflect(TypeBuilder<Graphic>& t);
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite tinted by the colour, or a plain rectangle of the colour when it has none. A filled
// image shows the fillAmount part of itself: horizontal from the left (fillOrigin 0) or the right
// (1), vertical from the bottom (0) or the top (1), radial from the bottom (0), right (1), top (2)
// or left (3), clockwise or not. Another origin counts as 0.
class Image : public Graphic {
public:
    std::shared_ptr<Texture> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Draws the sprite as large as fits without stretching it, placed by the pivot.
    bool preserveAspect = false;

    DrawKind drawKind() const override { return DrawKind::Image; }

    // 0 to 1, exactly as set within that range; values outside it are taken as the nearer end
    // (not a number as 0).
    float fillAmount() const;
    void setFillAmount(float amount);

    static void reflect(TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1;
};

// A texture drawn whole, tinted by the colour.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    DrawKind drawKind() const override { return DrawKind::RawImage; }

    static void reflect(TypeBuilder<RawImage>& t);
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label: "\n" breaks lines; with wrap, long lines also break at the rectangle's width, without
// it they run past it. The font size is in canvas units. A non-empty localizationKey names the
// entry of the localized texts that sets `text` in the current language; empty means the text is
// shown as written.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    std::string localizationKey;

    DrawKind drawKind() const override { return DrawKind::Text; }

    static void reflect(TypeBuilder<Text>& t);

protected:
    void awake() override;
};

// Clips everything under its object to the object's rectangle, for draws and for pointers
// alike (a strip of pages inside a window). The object's own graphic is drawn unless
// showMaskGraphic is off; it is never clipped by its own mask.
class Mask : public Component {
public:
    bool showMaskGraphic = true;

    static void reflect(TypeBuilder<Mask>& t);
};

} // namespace engine::ui

namespace engine {

template <>
struct EnumNames<ui::ImageType> {
    static constexpr std::array names{std::pair{ui::ImageType::Simple, std::string_view("Simple")},
                                      std::pair{ui::ImageType::Filled, std::string_view("Filled")}};
};

template <>
struct EnumNames<ui::FillMethod> {
    static constexpr std::array names{
        std::pair{ui::FillMethod::Horizontal, std::string_view("Horizontal")},
        std::pair{ui::FillMethod::Vertical, std::string_view("Vertical")},
        std::pair{ui::FillMethod::Radial360, std::string_view("Radial360")}};
};

template <>
struct EnumNames<ui::TextAnchor> {
    static constexpr std::array names{
        std::pair{ui::TextAnchor::UpperLeft, std::string_view("UpperLeft")},
        std::pair{ui::TextAnchor::UpperCenter, std::string_view("UpperCenter")},
        std::pair{ui::TextAnchor::UpperRight, std::string_view("UpperRight")},
        std::pair{ui::TextAnchor::MiddleLeft, std::string_view("MiddleLeft")},
        std::pair{ui::TextAnchor::MiddleCenter, std::string_view("MiddleCenter")},
        std::pair{ui::TextAnchor::MiddleRight, std::string_view("MiddleRight")},
        std::pair{ui::TextAnchor::LowerLeft, std::string_view("LowerLeft")},
        std::pair{ui::TextAnchor::LowerCenter, std::string_view("LowerCenter")},
        std::pair{ui::TextAnchor::LowerRight, std::string_view("LowerRight")}};
};

} // namespace engine
