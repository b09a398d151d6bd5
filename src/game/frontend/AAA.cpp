/*
 * Starts a single 3 s timer and then loads the main menu; invoke refers to Up by the name bound in
 * reflect.
 */
#include "game/frontend/AAA.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/Scenes.hpp"

namespace game {

void AAA::reflect(engine::TypeBuilder<AAA>& t) {
    t.method("Up", &AAA::Up);
}

void AAA::start() {
    invoke("Up", 3);
}

void AAA::Up() {
    engine::Engine::current().scenes().loadScene(scenes::mainMenuIndex);
}

} // namespace game
