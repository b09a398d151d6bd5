#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/ClickEntry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <string>
#include <vector>

namespace engine::ui {

enum class PointerSource { Mouse, Touch, Injected };

// One pointer: the mouse (id 0), a finger by its touch id, or one made by the UI driver.
struct PointerId {
    PointerSource source = PointerSource::Mouse;
    int id = 0;
    friend bool operator==(const PointerId&, const PointerId&) = default;
};

struct PointerEvent {
    PointerId pointer;
    Vec2 position{0, 0};      // screen pixels from the bottom-left corner
    Vec2 pressPosition{0, 0}; // where this pointer went down
    Vec2 delta{0, 0};         // movement since the last event of this pointer
};

// What takes the pointers over a UI object: the controls below, or a behaviour of the game's own
// that also derives from this (a steering wheel). A pointer going down goes to the first enabled
// receiver on the topmost raycast target under it or on that target's nearest ancestor; that
// receiver then gets the pointer's drags (wherever it moves) and its up; the click comes first,
// and only when the pointer comes up over the same receiver.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

// The base of the controls. A non-interactable control takes pointers (nothing behind it gets
// them) but does nothing with them: it is never held and calls none of its handlers.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    // A pointer that went down on it while interactable is still down (a held gas pedal).
    bool held() const { return interactable && !pointers_.empty(); }

    void onPointerDown(const PointerEvent& e) final;
    void onPointerDrag(const PointerEvent& e) final;
    void onPointerClick(const PointerEvent& e) final;
    void onPointerUp(const PointerEvent& e) final;

    static void reflect(TypeBuilder<Selectable>& t);

protected:
    // Only while interactable, and drags and clicks only from a pointer that went down so.
    virtual void pressed(const PointerEvent&) {}
    virtual void dragged(const PointerEvent&) {}
    virtual void clicked(const PointerEvent&) {}
    void onDisable() override;

private:
    bool holds(const PointerId& p) const;
    std::vector<PointerId> pointers_;
};

class Button : public Selectable {
public:
    std::vector<ClickEntry> onClick;

    static void reflect(TypeBuilder<Button>& t);

protected:
    void clicked(const PointerEvent&) override;
};

// An on/off switch: a click flips it. The graphic (a check mark) is enabled exactly while on.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    std::vector<ValueEntry> onValueChanged;

    bool isOn() const { return isOn_; }
    // Runs onValueChanged (with 1 or 0) when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    static void reflect(TypeBuilder<Toggle>& t);

protected:
    void awake() override;
    void clicked(const PointerEvent&) override;

private:
    void showState();
    bool isOn_ = true;
};

// A value between minValue and maxValue, set by pressing and dragging along the slider from left
// (min) to right (max). fillRect spans the left part up to the value and handleRect sits at the
// value: the slider sets their horizontal anchors (their vertical ones become 0 to 1).
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<ValueEntry> onValueChanged;

    // Always within the range (a range written backwards counts from the smaller end).
    float value() const;
    // Clamped into the range, not a number as minValue; runs onValueChanged when it changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // Where the value sits in the range, 0 to 1 (0 for an empty range).
    float normalizedValue() const;

    static void reflect(TypeBuilder<Slider>& t);

protected:
    void awake() override;
    void pressed(const PointerEvent& e) override;
    void dragged(const PointerEvent& e) override;

private:
    float clamped(float v) const;
    void followPointer(const PointerEvent& e);
    void placeParts();
    float value_ = 0;
};

// A choice among texts. A click opens the option list over everything; a click on an option
// selects it and closes the list, a press anywhere else only closes it. captionText shows the
// chosen option.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    std::vector<ValueEntry> onValueChanged;

    // An index into options (0 when there are none).
    int value() const;
    // Clamped to the options. Setting a different value from code runs onValueChanged, exactly
    // like choosing it in the list, so a handler that follows the choice also follows code.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    bool expanded() const;
    void show();
    void hide();

    static void reflect(TypeBuilder<Dropdown>& t);

protected:
    void awake() override;
    void onDisable() override;
    void clicked(const PointerEvent&) override;

private:
    int clamped(int v) const;
    void showCaption();
    int value_ = 0;
};

} // namespace engine::ui
