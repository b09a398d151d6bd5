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

std::optional<Vec2> refuse(std::string_view path, const std::string& why) {
    log::warning("The UI driver cannot reach '" + std::string(path) + "': " + why + ".");
    return std::nullopt;
}

} // namespace

std::optional<Vec2> pointOn(std::string_view path) {
    EventSystem& system = events();
    GameObject* target = World::current().find(path);
    if (!target) {
        return refuse(path, "no active object has that path");
    }
    std::optional<UiNode> node;
    system.forEachNode([&](const UiNode& n) {
        if (n.object == target) {
            node = n;
        }
    });
    if (!node) {
        return refuse(path, "it is on no canvas that draws");
    }
    if (system.expandedDropdown()) {
        return refuse(path, "an option list is open");
    }
    Component* wanted = EventSystem::receiverOf(*target);
    if (!wanted) {
        return refuse(path, "it takes no pointers");
    }
    Vec2 point = node->frame.toScreen(node->frame.local.center());
    if (!node->clip.contains(point)) {
        point = node->frame.bounds().intersect(node->clip).center();
    }
    GameObject* hit = system.raycast(point);
    if (!hit || EventSystem::receiverOf(*hit) != wanted) {
        return refuse(path,
                      hit ? fmt::format("'{}' is over it", hit->path()) : "it is clipped away");
    }
    return point;
}

bool click(std::string_view path) {
    std::optional<Vec2> point = pointOn(path);
    return point && clickAt(*point);
}

bool clickAt(Vec2 screen) {
    EventSystem& system = events();
    bool taken = system.expandedDropdown() || system.receiverAt(screen);
    PointerId pointer = pressAt(screen);
    system.pointerUp(pointer);
    return taken;
}

std::optional<PointerId> press(std::string_view path) {
    std::optional<Vec2> point = pointOn(path);
    if (!point) {
        return std::nullopt;
    }
    return pressAt(*point);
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
    if (!click(dropdownPath) || !dropdown->expanded()) {
        return false;
    }
    std::vector<Rect> rows = events().optionRows(*dropdown);
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        dropdown->hide();
        refuse(dropdownPath, "it has no option " + std::to_string(index));
        return false;
    }
    return clickAt(rows[static_cast<std::size_t>(index)].center());
}

} // namespace engine::ui::driver
