/*
 * Waits a second after start, then checks the stored crop and hides a fixed set of buttons if it
 * is corn.
 */
#include "game/level/crops/ifcorn.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <string_view>
#include <utility>

namespace game {

void ifcorn::reflect(engine::TypeBuilder<ifcorn>& t) {
    t.field("EngineOnBtn", &ifcorn::EngineOnBtn)
        .field("EngineOffBtn", &ifcorn::EngineOffBtn)
        .field("up", &ifcorn::up)
        .field("down", &ifcorn::down)
        .field("cam", &ifcorn::cam)
        .field("changeControlBtn", &ifcorn::changeControlBtn)
        .method("close", &ifcorn::close);
}

void ifcorn::start() {
    // The crop is read in close, not here, so a value stored during this second still counts.
    invoke("close", 1);
}

void ifcorn::close() {
    if (engine::Engine::current().settings().getString(keys::crop) != values::corn) {
        return;
    }
    using Button = std::pair<std::string_view, engine::Ref<engine::GameObject> ifcorn::*>;
    // Pairs each name with a pointer to member, so the button and the name passed to setShown stay
    // together. A further button needs an entry here as well as in reflect.
    for (const auto& [name, button] :
         {Button{"EngineOnBtn", &ifcorn::EngineOnBtn},
          Button{"EngineOffBtn", &ifcorn::EngineOffBtn}, Button{"up", &ifcorn::up},
          Button{"down", &ifcorn::down}, Button{"cam", &ifcorn::cam},
          Button{"changeControlBtn", &ifcorn::changeControlBtn}}) {
        setShown(this->*button, "ifcorn", name, false);
    }
}

} // namespace game
