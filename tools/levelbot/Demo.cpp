/*
 * Builds a script of named steps that plays the house selection through the engine's mouse input.
 * Targets are functions asked for a screen position while the script runs; moveTo carries the
 * pointer to them, and the button steps then act wherever the pointer has come to rest, so a click
 * depends on the move before it. After a click the script waits for its effect in the game before
 * going on. Steps keep their progress in shared values made when the script is built, so a built
 * script serves for one run.
 */
#include "levelbot/Demo.hpp"

#include "engine/render/Camera.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/demo/HouseSelection.hpp"

#include <memory>
#include <optional>

namespace levelbot {

namespace {

using Target = std::function<std::optional<engine::Vec2>()>;

constexpr int leftButton = 0;
constexpr int rightButton = 1;

engine::Input& input() {
    return engine::Engine::current().input();
}

// Where a house's walls show on the screen now.
Target house(std::string name) {
    // Object and camera are looked up again at each call, so the target follows the house as the
    // view moves. If either is missing the result is empty, which moveTo turns into a failed step.
    return [name]() -> std::optional<engine::Vec2> {
        engine::GameObject* o = engine::Engine::current().find(name);
        engine::Camera* camera = engine::Camera::main();
        if (!o || !camera) {
            return std::nullopt;
        }
        engine::Vec3 p = camera->worldToScreenPoint(o->transform().position());
        return engine::Vec2{p.x, p.y};
    };
}

Target control(std::string path) {
    // The position is asked for at each call, not when the script is built, since the control need
    // not exist or be in place by then.
    return [path] { return engine::ui::driver::pointOn(path); };
}

Target point(engine::Vec2 at) {
    return [at] { return std::optional<engine::Vec2>(at); };
}

// The pointer glides to the target over that many seconds, as a hand moves a mouse.
Step moveTo(Target target, float seconds) {
    // The returned lambda is not mutable, so the values it changes live behind shared pointers,
    // which also keeps copies of the step on the same progress.
    auto from = std::make_shared<std::optional<engine::Vec2>>();
    auto start = std::make_shared<double>(0);
    return [=]() {
        std::optional<engine::Vec2> to = target();
        if (!to) {
            return Progress::failed("nothing to point at");
        }
        double now = engine::Engine::current().time().time();
        // The glide begins at the first call, from wherever earlier steps left the pointer; taking
        // these values at build time would count the steps before it as part of the glide.
        if (!*from) {
            *from = input().mousePosition();
            *start = now;
        }
        // With 0.6 seconds, 0.15 seconds after the start t is 0.25 and the pointer is a quarter of
        // the way to the target's present position. A duration of zero jumps there at once, and
        // the clamp to 1 keeps a long frame from overshooting.
        float t = seconds > 0 ? static_cast<float>((now - *start) / seconds) : 1;
        t = t > 1 ? 1 : t;
        input().setMousePosition(**from + (*to - **from) * t);
        return t >= 1 ? Progress::done() : Progress::running();
    };
}

// The wheel turned one notch a frame for that many frames.
Step wheel(float notch, int frames) {
    auto left = std::make_shared<int>(frames);
    return [=]() {
        input().addScroll(notch);
        // The count drops before it is compared, so 12 frames give 12 notches and the last one
        // also ends the step; a count of zero still scrolls once.
        return --*left > 0 ? Progress::running() : Progress::done();
    };
}

Step button(int which, bool down) {
    return act([which, down] { down ? input().pressMouse(which) : input().releaseMouse(which); });
}

// A missing object or component reads as not selected, so a wait for a selection keeps waiting
// instead of failing on a null pointer.
bool selected(const char* name) {
    engine::GameObject* o = engine::Engine::current().find(name);
    auto* h = o ? o->getComponent<game::demo::Houses>() : nullptr;
    return h && h->selected;
}

} // namespace

Script demo(std::function<void(const std::string&)> picture) {
    // Written by one step and read by a later one, after this function has returned, hence shared
    // and not a local variable.
    auto anchorX = std::make_shared<float>(0);
    Script s;
    s.then("a look around", wait(0.5f))
        .then("to the mill house", moveTo(house("MillHouse"), 0.6f))
        .then("press", button(leftButton, true))
        .then("release", button(leftButton, false))
        .then("the mill house chosen",
              waitUntil([] { return selected("MillHouse"); }, 1, "MillHouse"))
        .then("to the blue villa", moveTo(house("BlueVilla"), 0.5f))
        .then("press", button(leftButton, true))
        .then("release", button(leftButton, false))
        .then("the blue villa chosen",
              waitUntil([] { return selected("BlueVilla") && !selected("MillHouse"); }, 1,
                        "BlueVilla alone"))
        .then("its picture", waitShown("Canvas/HouseImage", 1))
        .then("zoom in", act([] { input().addScroll(1); }))
        .then("and again", wait(0.1f))
        .then("zoom in more", act([] { input().addScroll(1); }))
        .then("a look", wait(0.5f))
        .then("picture", pictureOf(picture, "demo-day"))
        .then("the anchor before", act([anchorX] {
                  *anchorX = engine::Engine::current().find("Anchor")->transform().position().x;
              }))
        .then("to the right edge", moveTo(point({1275, 360}), 0.3f))
        .then("rest there", wait(1))
        .then("the view moved right",
              check(
                  [anchorX] {
                      // Compared with the value stored before the pointer went to the edge: from
                      // an x of 10, the anchor has to be beyond 15.
                      return engine::Engine::current().find("Anchor")->transform().position().x >
                             *anchorX + 5;
                  },
                  "the anchor 5 m to the right"))
        .then("to the left edge", moveTo(point({4, 360}), 0.6f))
        .then("rest there too", wait(1))
        .then("back to the middle", moveTo(point({640, 360}), 0.3f))
        .then("right press", button(rightButton, true))
        .then("right release", button(rightButton, false))
        .then("the selection cleared",
              waitUntil([] { return !shown("Canvas/HouseImage"); }, 1, "the picture hidden"))
        .then("to the day switch", moveTo(control("Canvas/Controls/DayToggle"), 0.5f))
        .then("press", button(leftButton, true))
        .then("release", button(leftButton, false))
        .then("night",
              waitUntil([] { return !game::demo::RequiredGameObjects::isDayTime; }, 1, "night"))
        .then("away from the panel", moveTo(point({640, 300}), 0.3f))
        .then("down low to see the sky", wheel(1, 12))
        .then("the green lodge by night", moveTo(house("GreenLodge"), 0.4f))
        .then("press", button(leftButton, true))
        .then("release", button(leftButton, false))
        .then("chosen at night", waitUntil([] { return selected("GreenLodge"); }, 1, "GreenLodge"))
        .then("a look", wait(0.5f))
        .then("picture", pictureOf(picture, "demo-night"));
    return s;
}

} // namespace levelbot
