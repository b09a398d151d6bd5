/*
 * Turns pointer events into presses, drags and clicks, and those into value changes. Selectable
 * remembers which pointers went down on it while it was interactable, and passes on drags and
 * clicks for these only. The value controls store a new value, update what is shown and only then
 * run their handlers, so a handler that reads the control sees the new state; the WithoutNotify
 * setters stop before the handlers.
 */
#include "engine/ui/Controls.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool Selectable::holds(const PointerId& p) const {
    return std::find(pointers_.begin(), pointers_.end(), p) != pointers_.end();
}

void Selectable::onPointerDown(const PointerEvent& e) {
    if (!interactable) {
        return;
    }
    if (!holds(e.pointer)) {
        pointers_.push_back(e.pointer);
    }
    pressed(e);
}

void Selectable::onPointerDrag(const PointerEvent& e) {
    if (interactable && holds(e.pointer)) {
        dragged(e);
    }
}

// Needs the pointer still in the list, so the click has to arrive before onPointerUp, which drops
// it.
void Selectable::onPointerClick(const PointerEvent& e) {
    if (interactable && holds(e.pointer)) {
        clicked(e);
    }
}

// Does not depend on interactable: a control switched off during a press must still let go of the
// pointer.
void Selectable::onPointerUp(const PointerEvent& e) {
    std::erase(pointers_, e.pointer);
}

// A press does not outlast disabling: once enabled again, the control ignores that pointer until
// its next down.
void Selectable::onDisable() {
    pointers_.clear();
}

void Selectable::reflect(TypeBuilder<Selectable>& t) {
    t.field("interactable", &Selectable::interactable);
}

void Button::clicked(const PointerEvent&) {
    runAll(onClick);
}

void Button::reflect(TypeBuilder<Button>& t) {
    t.field("onClick", &Button::onClick);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    setIsOnWithoutNotify(on);
    runAll(onValueChanged, on ? 1.0f : 0.0f);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic.get()) {
        g->setEnabled(isOn_);
    }
}

void Toggle::awake() {
    showState();
}

void Toggle::clicked(const PointerEvent&) {
    setIsOn(!isOn_);
}

void Toggle::reflect(TypeBuilder<Toggle>& t) {
    t.field("isOn", &Toggle::isOn_)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged);
}

// Orders the ends first, since std::clamp needs low <= high and minValue may be the larger. NaN
// becomes the low end.
float Slider::clamped(float v) const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    return std::isnan(v) ? low : std::clamp(v, low, high);
}

// Clamps at each read because value_ can be loaded, and the ends changed, without a setter: with 8
// stored and maxValue lowered to 5 this gives 5.
float Slider::value() const {
    return clamped(value_);
}

void Slider::setValue(float v) {
    float before = value();
    setValueWithoutNotify(v);
    float after = value();
    // Compares clamped values, so setValue(15) on a 0 to 10 slider already at 10 runs nothing.
    if (after != before) {
        runAll(onValueChanged, after);
    }
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clamped(v);
    placeParts();
}

float Slider::normalizedValue() const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    return high > low ? (value() - low) / (high - low) : 0.0f;
}

void Slider::placeParts() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {n, 1};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {n, 0};
        handle->anchorMax = {n, 1};
    }
}

void Slider::followPointer(const PointerEvent& e) {
    std::optional<UiFrame> frame = frameOf(gameObject());
    std::optional<Vec2> at = frame ? frame->toLocal(e.position) : std::nullopt;
    if (!at || !(frame->local.width() > 0)) {
        return;
    }
    // In a rectangle from -100 to 100 a pointer at 50 gives 0.75, so 7.5 on a 0 to 10 range; past
    // an edge it stays at that end.
    float t = math::clamp01((at->x - frame->local.min.x) / frame->local.width());
    setValue(math::lerpUnclamped(std::min(minValue, maxValue), std::max(minValue, maxValue), t));
}

void Slider::awake() {
    placeParts();
}

void Slider::pressed(const PointerEvent& e) {
    followPointer(e);
}

void Slider::dragged(const PointerEvent& e) {
    followPointer(e);
}

void Slider::reflect(TypeBuilder<Slider>& t) {
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
}

int Dropdown::clamped(int v) const {
    return options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const {
    return clamped(value_);
}

void Dropdown::setValue(int v) {
    int before = value();
    setValueWithoutNotify(v);
    if (value() != before) {
        runAll(onValueChanged, static_cast<float>(value()));
    }
}

void Dropdown::setValueWithoutNotify(int v) {
    value_ = clamped(v);
    showCaption();
}

void Dropdown::showCaption() {
    Text* caption = captionText.get();
    // Without options value() is 0 but there is nothing to index, so the caption keeps its text.
    if (caption && !options.empty()) {
        caption->text = options[static_cast<std::size_t>(value())];
    }
}

bool Dropdown::expanded() const {
    const EventSystem* events = World::current().system<EventSystem>();
    return events && events->expandedDropdown() == this;
}

void Dropdown::show() {
    World::current().ensureSystem<EventSystem>().expand(*this);
}

void Dropdown::hide() {
    // The EventSystem holds which dropdown is open, so collapsing unchecked could close another
    // one's list. A true expanded() also proves that the system exists.
    if (expanded()) {
        World::current().system<EventSystem>()->collapse();
    }
}

void Dropdown::awake() {
    showCaption();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // hide() goes through World::current(), so it is skipped when the control is disabled with no
    // World left.
    if (World::exists()) {
        hide();
    }
}

void Dropdown::clicked(const PointerEvent&) {
    show();
}

void Dropdown::reflect(TypeBuilder<Dropdown>& t) {
    t.field("options", &Dropdown::options)
        .field("value", &Dropdown::value_)
        .field("captionText", &Dropdown::captionText)
        .field("onValueChanged", &Dropdown::onValueChanged);
}

} // namespace engine::ui
