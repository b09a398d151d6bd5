/*
 * Turns mouse and touch input into pointers, and pointers into calls on the controls. A press
 * finds its receiver by a raycast and stores it in pointers_; later moves and the release go to
 * that stored receiver without a new search, except that a click needs a second raycast to agree.
 * While expanded_ names an open dropdown, new presses belong to its list instead. Drawing and hit
 * testing place objects by the same frames and clips, so visitTree, topmostHit and nodeOf must
 * change together. Handlers may call back into this class, so pointer state is updated before each
 * delivery.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace engine::ui {
namespace {

bool hasRaycastTarget(const GameObject& o) {
    for (const auto& c : o.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->alive() && g->enabled() && g->raycastTarget) {
            return true;
        }
    }
    return false;
}

// The clip of an object's children: its own, cut by its mask.
Rect childClip(const GameObject& object, const UiFrame& frame, const Rect& clip) {
    // The mask cuts the children but not its own object's graphics. A turned mask cuts by its
    // upright screen bounds, not by its turned shape.
    const Mask* mask = object.getComponent<Mask>();
    return mask && mask->enabled() ? clip.intersect(frame.bounds()) : clip;
}

void visitTree(GameObject& object, const Canvas& canvas, const UiFrame& frame, const Rect& clip,
               const std::function<void(const UiNode&)>& visit) {
    visit(UiNode{&object, &canvas, frame, clip});
    Rect below = childClip(object, frame, clip);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = *object.child(i);
        // An inactive child takes its whole subtree out of the walk.
        if (child.activeSelf()) {
            visitTree(child, canvas, placeFrame(frame, child), below, visit);
        }
    }
}

// The last raycast target under the point in draw order, found by walking that order backwards
// and stopping at the first hit.
GameObject* topmostHit(GameObject& object, const UiFrame& frame, const Rect& clip, Vec2 screen) {
    // With children 0, 1 and 2, the drawing order is parent, 0, 1, 2, so hits are tried as 2, 1,
    // 0, parent. Children are tried even when the point is outside the parent's rectangle, because
    // they may stick out of it.
    Rect below = childClip(object, frame, clip);
    for (std::size_t i = object.childCount(); i-- > 0;) {
        GameObject& child = *object.child(i);
        if (!child.activeSelf()) {
            continue;
        }
        if (GameObject* hit = topmostHit(child, placeFrame(frame, child), below, screen)) {
            return hit;
        }
    }
    bool under = clip.contains(screen) && frame.contains(screen);
    return under && hasRaycastTarget(object) ? &object : nullptr;
}

using Delivery = void (PointerHandler::*)(const PointerEvent&);

void deliver(Component& receiver, Delivery what, const char* name, const PointerEvent& e) {
    // The receiver has to be a PointerHandler as well as a Component, since the cast is not
    // checked here. receiverOf returns only such components, and callers of pointerDownOn must
    // pass one too, or null.
    auto* handler = dynamic_cast<PointerHandler*>(&receiver);
    Lifecycle::guarded(receiver, name, [&] { (handler->*what)(e); });
}

} // namespace

void EventSystem::onInput() {
    Input& input = World::current().input();

    PointerId mouse{PointerSource::Mouse, 0};
    Vec2 at = input.mousePosition();
    // The release of an earlier press is handled before a new press, so a release and a press
    // within one frame end the old click first. The move comes before the release because
    // pointerUp judges the click by the last stored position.
    if (isDown(mouse) && input.mouseButtonUp(0)) {
        pointerMove(mouse, at);
        pointerUp(mouse);
    }
    if (input.mouseButtonDown(0)) {
        pointerDown(mouse, at);
    }
    if (isDown(mouse)) {
        pointerMove(mouse, at);
        // Pressed and released since the last frame: a whole tap.
        if (!input.mouseButton(0)) {
            pointerUp(mouse);
        }
    }

    // The loop runs over a copy, so handlers called from it cannot disturb the list being walked.
    for (const Touch& touch : std::vector(input.touches())) {
        PointerId finger{PointerSource::Touch, touch.id};
        switch (touch.phase) {
        case TouchPhase::Began:
            pointerDown(finger, touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            pointerMove(finger, touch.position);
            break;
        case TouchPhase::Ended:
            pointerMove(finger, touch.position);
            pointerUp(finger);
            break;
        }
    }
}

void EventSystem::addCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    canvases_.emplace_back(canvas);
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        // visitTree does not stop at a nested canvas, so one that belongs to another canvas is
        // left out here; otherwise its objects would be met twice.
        if (c && c->isActiveAndEnabled() && canvasOf(c->gameObject()) == c) {
            out.push_back(c);
        }
    }
    // The sort is stable, so canvases of equal sortOrder stay in the order they were added, and
    // the later one lies on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

void EventSystem::forEachNode(const std::function<void(const UiNode&)>& visit) const {
    for (Canvas* canvas : canvases()) {
        UiFrame root = canvas->rootFrame();
        visitTree(canvas->gameObject(), *canvas, root, root.bounds(), visit);
    }
}

std::optional<UiNode> EventSystem::nodeOf(GameObject& object) const {
    Canvas* canvas = canvasOf(object);
    bool drawn = canvas && canvas->isActiveAndEnabled() &&
                 std::any_of(canvases_.begin(), canvases_.end(),
                             [&](const Ref<Canvas>& c) { return c.get() == canvas; });
    if (!drawn) {
        return std::nullopt;
    }
    // Collects the path from the object up to the canvas, then replays it downwards with the steps
    // visitTree uses. For the canvas's own object the path is empty and the root frame is the
    // answer.
    std::vector<GameObject*> chain;
    for (GameObject* o = &object; o != &canvas->gameObject(); o = o->parent()) {
        if (!o->activeSelf()) {
            return std::nullopt;
        }
        chain.push_back(o);
    }
    UiFrame frame = canvas->rootFrame();
    Rect clip = frame.bounds();
    const GameObject* above = &canvas->gameObject();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The clip must be cut before the frame moves on, because childClip needs the frame of the
        // parent.
        clip = childClip(*above, frame, clip);
        frame = placeFrame(frame, **it);
        above = *it;
    }
    return UiNode{&object, canvas, frame, clip};
}

GameObject* EventSystem::raycast(Vec2 screen) const {
    std::vector<Canvas*> drawn = canvases();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        UiFrame root = (*it)->rootFrame();
        if (GameObject* hit = topmostHit((*it)->gameObject(), root, root.bounds(), screen)) {
            return hit;
        }
    }
    return nullptr;
}

Component* EventSystem::receiverAt(Vec2 screen) const {
    // Only the topmost target counts. If neither it nor an ancestor has a receiver, the press
    // reaches nothing, even with a button behind it.
    GameObject* hit = raycast(screen);
    return hit ? receiverOf(*hit) : nullptr;
}

Component* EventSystem::receiverOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) {
                return c.get();
            }
        }
    }
    return nullptr;
}

EventSystem::Pointer* EventSystem::find(PointerId pointer) {
    // The result points into pointers_, so it is good only until that vector changes.
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.id == pointer; });
    return it == pointers_.end() ? nullptr : &*it;
}

bool EventSystem::isDown(PointerId pointer) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& p) { return p.id == pointer; });
}

void EventSystem::pointerDown(PointerId pointer, Vec2 screen) {
    // Releasing first keeps each pointer in pointers_ at most once.
    if (isDown(pointer)) {
        pointerUp(pointer);
    }
    if (Dropdown* open = expandedDropdown()) {
        Pointer p;
        p.id = pointer;
        p.position = p.pressPosition = screen;
        p.onList = true;
        p.row = rowAt(*open, screen);
        pointers_.push_back(p);
        // A press outside the rows closes the list, but the pointer stays stored with onList set,
        // so its release is used up too. Pressing the dropdown itself therefore closes the list
        // without a click that would open it again.
        if (p.row < 0) {
            collapse();
        }
        return;
    }
    addPointer(pointer, screen, receiverAt(screen));
}

void EventSystem::pointerDownOn(PointerId pointer, Vec2 screen, Component* receiver) {
    if (isDown(pointer) || expandedDropdown()) {
        pointerDown(pointer, screen);
        return;
    }
    addPointer(pointer, screen, receiver);
}

void EventSystem::addPointer(PointerId pointer, Vec2 screen, Component* receiver) {
    Pointer p;
    p.id = pointer;
    p.position = p.pressPosition = screen;
    p.receiver = receiver;
    // Stored before the delivery, so the handler already sees the pointer as down. A pointer
    // without a receiver is stored too.
    pointers_.push_back(p);
    if (receiver) {
        deliver(*receiver, &PointerHandler::onPointerDown, "onPointerDown",
                {pointer, screen, screen, {0, 0}});
    }
}

void EventSystem::pointerMove(PointerId pointer, Vec2 screen) {
    Pointer* p = find(pointer);
    if (!p || p->position == screen) {
        return;
    }
    // Pressed at (10, 10) and moved to (15, 10) and then (18, 12), the second move has a delta of
    // (3, 2) and still a pressPosition of (10, 10).
    PointerEvent e{pointer, screen, p->pressPosition, screen - p->position};
    p->position = screen;
    if (Component* receiver = p->receiver.get()) {
        deliver(*receiver, &PointerHandler::onPointerDrag, "onPointerDrag", e);
    }
}

void EventSystem::pointerUp(PointerId pointer) {
    Pointer* found = find(pointer);
    if (!found) {
        return;
    }
    // Works on a copy and removes the entry first, so a handler may press the same pointer again
    // without the new press being lost.
    Pointer p = *found;
    std::erase_if(pointers_, [&](const Pointer& q) { return q.id == pointer; });

    if (p.onList) {
        Ref<Dropdown> open = expandedDropdown();
        // Pressing row 2 and releasing over row 3 chooses nothing and leaves the list open.
        if (open && p.row >= 0 && rowAt(*open, p.position) == p.row) {
            // Closed before the value is set, so a change handler that opens a list does not have
            // it closed again. The Ref above keeps hold of the dropdown once expanded_ is cleared.
            collapse();
            open->setValue(p.row);
        }
        return;
    }
    PointerEvent e{pointer, p.position, p.pressPosition, {0, 0}};
    Component* receiver = p.receiver.get();
    if (receiver && receiver->isActiveAndEnabled() && receiverAt(p.position) == receiver) {
        deliver(*receiver, &PointerHandler::onPointerClick, "onPointerClick", e);
    }
    // Fetched again because the click handler may have destroyed the receiver. The up is sent even
    // when no click was, so a control can let go of the pointer.
    if (Component* still = p.receiver.get()) {
        deliver(*still, &PointerHandler::onPointerUp, "onPointerUp", e);
    }
}

Dropdown* EventSystem::expandedDropdown() const {
    // expanded_ may still name a dropdown that has since been disabled; that counts as no open
    // list.
    Dropdown* d = expanded_.get();
    return d && d->isActiveAndEnabled() ? d : nullptr;
}

void EventSystem::expand(Dropdown& dropdown) {
    expanded_ = &dropdown;
}

void EventSystem::collapse() {
    expanded_.reset();
}

std::vector<Rect> EventSystem::optionRows(const Dropdown& dropdown) const {
    std::optional<UiFrame> frame = frameOf(dropdown.gameObject());
    const Canvas* canvas = canvasOf(dropdown.gameObject());
    if (!frame || !canvas) {
        return {};
    }
    Rect box = frame->bounds();
    Rect screen = canvas->rootFrame().bounds();
    float rowHeight = box.height();
    float listHeight = rowHeight * static_cast<float>(dropdown.options.size());
    bool fitsBelow = box.min.y - listHeight >= screen.min.y;
    bool fitsAbove = box.max.y + listHeight <= screen.max.y;
    // Below is preferred, also when neither side fits. Example: a box from y 100 to 140 with three
    // options needs 120, which would end at -20 below, so on a screen 600 high the top is 260 and
    // the rows start at 220, 180 and 140.
    float top = fitsBelow || !fitsAbove ? box.min.y : box.max.y + listHeight;
    std::vector<Rect> rows;
    for (std::size_t i = 0; i < dropdown.options.size(); ++i) {
        float rowTop = top - rowHeight * static_cast<float>(i);
        rows.push_back({{box.min.x, rowTop - rowHeight}, {box.max.x, rowTop}});
    }
    return rows;
}

int EventSystem::rowAt(const Dropdown& dropdown, Vec2 screen) const {
    std::vector<Rect> rows = optionRows(dropdown);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].contains(screen)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool EventSystem::rowPressed(int row) const {
    // The row is fixed at the press, so it stays pressed while the pointer slides off it.
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& p) { return p.onList && p.row == row; });
}

} // namespace engine::ui
