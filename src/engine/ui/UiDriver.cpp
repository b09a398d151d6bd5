/*
 * Injects pointers into the event system, aimed at named controls or at screen points. For the
 * named ones, reach finds the object, its receiver and a visible point, then raycasts to see that
 * this receiver is the one on top. Presses by path hand that receiver over directly, while presses
 * by point leave the search to the event system. Each press takes a fresh pointer, which is let go
 * by passing its id to pointerUp.
 */
#include "engine/ui/UiDriver.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/EventSystem.hpp"

#include <fmt/format.h>
#include <string>

namespace engine::ui::driver {
namespace {

EventSystem& events() {
    return World::current().ensureSystem<EventSystem>();
}

void refuse(std::string_view path, const std::string& why) {
    log::warning("The UI driver cannot reach '" + std::string(path) + "': " + why + ".");
}

// Where a press on the object goes down and the receiver it reaches there.
struct Reach {
    Vec2 point;
    Component* receiver;
};

std::optional<Reach> reach(std::string_view path) {
    EventSystem& system = events();
    GameObject* target = World::current().find(path);
    if (!target) {
        refuse(path, "no active object has that path");
        return std::nullopt;
    }
    std::optional<UiNode> node = system.nodeOf(*target);
    if (!node) {
        refuse(path, "it is on no canvas that draws");
        return std::nullopt;
    }
    if (system.expandedDropdown()) {
        refuse(path, "an option list is open");
        return std::nullopt;
    }
    Component* wanted = EventSystem::receiverOf(*target);
    if (!wanted) {
        refuse(path, "it takes no pointers");
        return std::nullopt;
    }
    Vec2 point = node->frame.toScreen(node->frame.local.center());
    if (!node->clip.contains(point)) {
        // The middle is clipped off, so aim at the centre of what is left: bounds of 0 to 100
        // clipped to 0 to 40 give 20. On a turned element this point may miss its shape, which the
        // raycast below then finds out.
        point = node->frame.bounds().intersect(node->clip).center();
    }
    GameObject* hit = system.raycast(point);
    // Receivers are compared, not objects, so a hit on a child graphic that passes its pointers up
    // to the wanted control still counts.
    if (!hit || EventSystem::receiverOf(*hit) != wanted) {
        refuse(path, hit ? fmt::format("'{}' is over it", hit->path()) : "it is clipped away");
        return std::nullopt;
    }
    return Reach{point, wanted};
}

// Down where the check found the receiver, without hit-testing the same point again.
PointerId pressOn(EventSystem& system, const Reach& target) {
    PointerId pointer = system.newInjectedPointer();
    system.pointerDownOn(pointer, target.point, target.receiver);
    return pointer;
}

} // namespace

std::optional<Vec2> pointOn(std::string_view path) {
    std::optional<Reach> target = reach(path);
    return target ? std::optional(target->point) : std::nullopt;
}

bool click(std::string_view path) {
    std::optional<Reach> target = reach(path);
    if (!target) {
        return false;
    }
    EventSystem& system = events();
    system.pointerUp(pressOn(system, *target));
    return true;
}

bool clickAt(Vec2 screen) {
    EventSystem& system = events();
    // Asked before the press, since the press itself can change what is open or lies there.
    bool taken = system.expandedDropdown() || system.receiverAt(screen);
    PointerId pointer = pressAt(screen);
    system.pointerUp(pointer);
    return taken;
}

std::optional<PointerId> press(std::string_view path) {
    std::optional<Reach> target = reach(path);
    return target ? std::optional(pressOn(events(), *target)) : std::nullopt;
}

PointerId pressAt(Vec2 screen) {
    EventSystem& system = events();
    PointerId pointer = system.newInjectedPointer();
    system.pointerDown(pointer, screen);
    return pointer;
}

void moveTo(PointerId pointer, Vec2 screen) {
    events().pointerMove(pointer, screen);
}

void release(PointerId pointer) {
    events().pointerUp(pointer);
}

bool chooseOption(std::string_view dropdownPath, int index) {
    GameObject* object = World::current().find(dropdownPath);
    Dropdown* dropdown = object ? object->getComponent<Dropdown>() : nullptr;
    if (!dropdown) {
        refuse(dropdownPath, "it is no active dropdown");
        return false;
    }
    // A click can land and still leave the list closed, so its state is checked as well.
    if (!click(dropdownPath) || !dropdown->expanded()) {
        return false;
    }
    std::vector<Rect> rows = events().optionRows(*dropdown);
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        // A list left open would make reach refuse the next click by path.
        dropdown->hide();
        refuse(dropdownPath, "it has no option " + std::to_string(index));
        return false;
    }
    // Goes by point, because reach refuses any path while the list is open.
    return clickAt(rows[static_cast<std::size_t>(index)].center());
}

} // namespace engine::ui::driver
