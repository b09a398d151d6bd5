#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/RectTransform.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class GameObject;

namespace ui {

class Canvas;

// One active object of a drawn canvas, as the walk over the canvases meets it.
struct UiNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    UiFrame frame;
    Rect clip; // the screen part its graphics may cover: its canvas, cut by the masks above it
};

// The engine's UI event system, made when the first canvas wakes. In the input phase of every
// frame it turns the mouse (left button) and each touch into a pointer, and pointers into events
// for the controls: see PointerHandler for who receives what. Several pointers work at once and
// independently (a held gas pedal while another finger drags the wheel). Tests and bots add
// pointers of their own through the same calls (see UiDriver.hpp).
//
// Draw order, which is also the order of hits from bottom to top: canvases by sort order, then
// within a canvas parents before children and later siblings over earlier ones; hidden objects
// and everything under them take no part; masks clip. An open dropdown list lies over all of it.
class EventSystem : public EngineSystem {
public:
    void onInput() override;

    void addCanvas(Canvas& canvas);
    // The canvases that draw now, the lowest first.
    std::vector<Canvas*> canvases() const;
    void forEachNode(const std::function<void(const UiNode&)>& visit) const;

    // The node forEachNode meets for the object, found without a walk; nothing when it meets
    // none (a hidden object, one on no canvas that draws).
    std::optional<UiNode> nodeOf(GameObject& object) const;

    // The topmost enabled raycast target under a screen point (the open list aside).
    GameObject* raycast(Vec2 screen) const;
    // The receiver a pointer going down there reaches, or nothing.
    Component* receiverAt(Vec2 screen) const;
    // The first enabled pointer receiver on the object or its nearest ancestor.
    static Component* receiverOf(const GameObject& object);

    PointerId newInjectedPointer() { return {PointerSource::Injected, nextInjected_++}; }
    // A pointer going down where it already is down comes up first.
    void pointerDown(PointerId pointer, Vec2 screen);
    // The same for a caller that has just found receiverAt(screen) (the UI driver); with the
    // pointer down or an option list open it is pointerDown.
    void pointerDownOn(PointerId pointer, Vec2 screen, Component* receiver);
    void pointerMove(PointerId pointer, Vec2 screen);
    // Ignored for a pointer that is not down.
    void pointerUp(PointerId pointer);
    bool isDown(PointerId pointer) const;

    // The dropdown whose option list is open (at most one), or nothing.
    Dropdown* expandedDropdown() const;
    void expand(Dropdown& dropdown);
    void collapse();
    // The rows of a dropdown's option list on screen, row i for option i: under the dropdown, or
    // over it when they fit only there; each as wide and as high as the dropdown.
    std::vector<Rect> optionRows(const Dropdown& dropdown) const;
    // Whether a pointer that went down on that row of the open list is still down.
    bool rowPressed(int row) const;

private:
    struct Pointer {
        PointerId id;
        Vec2 position{0, 0};
        Vec2 pressPosition{0, 0};
        Ref<Component> receiver;
        bool onList = false; // went down while an option list was open
        int row = -1;        // the option row it went down on
    };

    Pointer* find(PointerId pointer);
    void addPointer(PointerId pointer, Vec2 screen, Component* receiver);
    int rowAt(const Dropdown& dropdown, Vec2 screen) const;

    std::vector<Ref<Canvas>> canvases_; // in the order they woke
    std::vector<Pointer> pointers_;
    Ref<Dropdown> expanded_;
    int nextInjected_ = 0;
};

} // namespace ui
} // namespace engine
