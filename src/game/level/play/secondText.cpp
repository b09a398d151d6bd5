/*
 * Shows one of two instruction objects on start and hides the other, going by a stored flag that
 * each start flips.
 */
#include "game/level/play/secondText.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/level/shared/Keys.hpp"

#include <string>
#include <string_view>

namespace game {

namespace {

// An empty reference is logged by its field name, and the other object is still handled.
void show(const engine::Ref<engine::GameObject>& object, std::string_view name, bool active) {
    if (engine::GameObject* o = object.get()) {
        o->setActive(active);
    } else {
        engine::log::error("secondText: " + std::string(name) +
                           " names no object; it is left out.");
    }
}

} // namespace

void secondText::reflect(engine::TypeBuilder<secondText>& t) {
    t.field("myText1", &secondText::myText1).field("mytext2", &secondText::mytext2);
}

void secondText::start() {
    engine::SettingsStore& store = engine::Engine::current().settings();
    bool first = store.getString(keys::secondTex) != values::yes;
    // The old value is already held in first. If yes was stored, first is false, no is written and
    // mytext2 is shown.
    store.setString(keys::secondTex, first ? values::yes : values::no);
    show(myText1, "myText1", first);
    show(mytext2, "mytext2", !first);
}

} // namespace game
