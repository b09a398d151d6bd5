/*
 * Spins the reel by a step scaled to frame time, 10 degrees for dt 0.02, while H_headMove's flag
 * is set.
 */
#include "game/level/harvest/reelerRotate.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/level/harvest/H_headMove.hpp"

namespace game {

void reelerRotate::reflect(engine::TypeBuilder<reelerRotate>&) {}

void reelerRotate::update() {
    if (H_headMove::isharvestDown) {
        transform().rotate({0, speed * engine::Engine::current().time().deltaTime(), 0});
    }
}

} // namespace game
