/*
 * Turns by speed times frame time, so the rate does not depend on the frame rate: 25 over a 0.02 s
 * frame gives 0.5 degrees.
 */
#include "game/frontend/garage/Turntable.hpp"

#include "engine/runtime/Engine.hpp"

namespace game {

void Turntable::reflect(engine::TypeBuilder<Turntable>& t) {
    t.field("speed", &Turntable::speed);
}

void Turntable::update() {
    float step = speed * engine::Engine::current().time().deltaTime();
    transform().rotate({0, step, 0});
}

} // namespace game
