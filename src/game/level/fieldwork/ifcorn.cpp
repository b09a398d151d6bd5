/*
 * One second after it starts, hides six driving controls if the stored crop is corn; with any
 * other value they are left as they were.
 */
#include "game/level/fieldwork/ifcorn.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"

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
    invoke("close", 1);
}

void ifcorn::close() {
    if (engine::Engine::current().settings().getString(keys::crop) != values::corn) {
        return;
    }
    // All six references have to be set on a corn level, since the loop calls through each one
    // directly.
    for (auto* button : {&EngineOnBtn, &EngineOffBtn, &up, &down, &cam, &changeControlBtn}) {
        (*button)->setActive(false);
    }
}

} // namespace game
