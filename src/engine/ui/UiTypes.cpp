/*
 * Registers the UI classes under the names used to look them up, each with its base class. Graphic
 * and Selectable come ahead of the classes derived from them, an order to follow when adding
 * another.
 */
#include "engine/ui/UiTypes.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

void registerUiTypes() {
    registerType<Canvas, Component>("Canvas");
    registerType<RectTransform, Component>("RectTransform");
    registerType<Graphic, Component>("Graphic");
    registerType<Image, Graphic>("Image");
    registerType<RawImage, Graphic>("RawImage");
    registerType<Text, Graphic>("Text");
    registerType<Mask, Component>("Mask");
    registerType<Selectable, Component>("Selectable");
    registerType<Button, Selectable>("Button");
    registerType<Toggle, Selectable>("Toggle");
    registerType<Slider, Selectable>("Slider");
    registerType<Dropdown, Selectable>("Dropdown");
}

} // namespace engine::ui
