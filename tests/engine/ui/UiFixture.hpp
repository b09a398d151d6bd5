/*
 * Gives the UI tests a registered set of types, a known screen size and short helpers that build
 * canvases, rectangles, buttons and click entries. Objects are built from the top down: canvas()
 * makes a root, and element() and button() hang rectangles under a parent that already exists.
 */
#pragma once

#include "engine/ui/Canvas.hpp"
#include "engine/ui/ClickEntry.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiDriver.hpp"
#include "engine/ui/UiTypes.hpp"
#include "support/EngineFixture.hpp"

#include <string>

namespace uitest {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// A behaviour with number handlers for value-changed lists.
class ValueProbe : public engine::Behaviour {
public:
    std::vector<float> floats;
    std::vector<int> ints;

    // Entries find their handlers by the names given here, so a handler left out of this list
    // cannot be wired.
    static void reflect(engine::TypeBuilder<ValueProbe>& t) {
        t.method("Level", &ValueProbe::Level).method("Index", &ValueProbe::Index);
    }
    void Level(float v) { floats.push_back(v); }
    void Index(int v) { ints.push_back(v); }
};

// A 1280 x 720 screen, so canvas units are pixels and the canvas middle is (640, 360).
class UiTest : public testsupport::EngineTest {
protected:
    UiTest() {
        ui::registerUiTypes();
        engine::registerType<ValueProbe, engine::Behaviour>("ValueProbe");
        engine.input().setScreenSize(1280, 720);
    }

    GameObject& canvas(const std::string& name = "Canvas", int sortOrder = 0) {
        GameObject& o = make(name);
        o.addComponent<ui::Canvas>().sortOrder = sortOrder;
        return o;
    }

    // A pinned rectangle: `position` from the parent's middle to its own middle.
    GameObject& element(const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
                        bool active = true) {
        GameObject& o = make(name, &parent, active);
        // Only the size is set; the anchors and pivot keep their defaults, which is what makes the
        // local position below run from middle to middle.
        o.addComponent<ui::RectTransform>().sizeDelta = size;
        o.transform().setLocalPosition({position.x, position.y, 0});
        return o;
    }

    ui::Button& button(const std::string& name, GameObject& parent, Vec2 position,
                       Vec2 size = {100, 50}) {
        GameObject& o = element(name, parent, position, size);
        // The Image gives the button a graphic that a raycast can hit.
        o.addComponent<ui::Image>();
        return o.addComponent<ui::Button>();
    }

    static ui::ClickEntry callEntry(GameObject& target, const std::string& component,
                                    const std::string& method) {
        // The kind and the argument keep the defaults of ClickEntry; a test that needs an argument
        // sets it on the returned entry.
        ui::ClickEntry e;
        e.call.target = &target;
        e.call.component = component;
        e.call.method = method;
        return e;
    }
    static ui::ClickEntry showEntry(GameObject& o, bool show) {
        ui::ClickEntry e;
        e.kind = show ? ui::ClickEntry::Kind::Show : ui::ClickEntry::Kind::Hide;
        e.object = &o;
        return e;
    }

    // The frame is dereferenced unchecked, so the object must have one.
    static Vec2 middle(const GameObject& o) { return ui::frameOf(o)->bounds().center(); }

    ui::EventSystem& events() { return engine.ensureSystem<ui::EventSystem>(); }
};

} // namespace uitest
