/*
 * Registers the fields of the graphic types by name, keeps an image's fill amount within 0 to 1
 * and enters each text in the Texts system when it wakes.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Texts.hpp"

#include <cmath>

namespace engine::ui {

void Graphic::reflect(TypeBuilder<Graphic>& t) {
    // The colour is registered whole and also by channel, so a single channel such as color.a can
    // be set by name while the others stay.
    t.field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget)
        .property("color.r", &Graphic::colorR, &Graphic::setColorR)
        .property("color.g", &Graphic::colorG, &Graphic::setColorG)
        .property("color.b", &Graphic::colorB, &Graphic::setColorB)
        .property("color.a", &Graphic::colorA, &Graphic::setColorA);
}

// Not-a-number is tested separately because comparisons with it are false, so a clamp cannot be
// relied on to catch it. A stored 1.7 reads as 1, and not-a-number as 0.
float Image::fillAmount() const {
    // A scene file writes the field directly; the range is kept here as well as in the setter.
    return std::isnan(fillAmount_) ? 0.0f : math::clamp01(fillAmount_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : math::clamp01(amount);
}

void Image::reflect(TypeBuilder<Image>& t) {
    // fillAmount is registered twice under one name: as a field that stores the raw number and as
    // a property that goes through the clamping accessors.
    t.field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .field("fillAmount", &Image::fillAmount_)
        .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

void RawImage::reflect(TypeBuilder<RawImage>& t) {
    t.field("texture", &RawImage::texture);
}

void Text::reflect(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("localizationKey", &Text::localizationKey);
}

void Text::awake() {
    // ensureSystem is used so that the first text to wake need not find the system already there.
    World::current().ensureSystem<Texts>().add(*this);
}

void Mask::reflect(TypeBuilder<Mask>& t) {
    t.field("showMaskGraphic", &Mask::showMaskGraphic);
}

} // namespace engine::ui
