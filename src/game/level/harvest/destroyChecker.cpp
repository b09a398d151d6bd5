/*
 * Keeps a single crop field registered and removes it once the active scene is no longer one of
 * level 8's. The patches below it report through noWheat, which is registered by name and hides
 * the whole field.
 */
#include "game/level/harvest/destroyChecker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/Scenes.hpp"

namespace game {

void destroyChecker::reflect(engine::TypeBuilder<destroyChecker>& t) {
    t.method("noWheat", &destroyChecker::noWheat);
}

void destroyChecker::start() {
    // A second field must leave before the assignment below, or it would replace the live one.
    if (instance && instance.get() != this) {
        engine::Engine::current().destroyImmediate(gameObject());
        return;
    }
    instance = this;
}

void destroyChecker::update() {
    engine::Engine& engine = engine::Engine::current();
    if (!scenes::isLevel8Scene(engine.scenes().activeSceneName())) {
        engine.destroyImmediate(gameObject());
    }
}

void destroyChecker::noWheat() {
    gameObject().setActive(false);
}

} // namespace game
