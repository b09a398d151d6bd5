/*
 * Puts tempPos on pos1 once in start, then moves its own object toward tempPos in each update
 * while camFollow holds. Other code ends the glide by clearing that flag through instance.
 */
#include "game/level/intro/camFly.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/runtime/Engine.hpp"

namespace game {

void camFly::reflect(engine::TypeBuilder<camFly>& t) {
    t.field("tempPos", &camFly::tempPos)
        .field("pos1", &camFly::pos1)
        .field("camFollow", &camFly::camFollow);
}

void camFly::start() {
    if (tempPos && pos1) {
        tempPos->setPosition(pos1->position());
    } else {
        engine::log::error("camFly: tempPos or pos1 names no object; the camera stays put.");
    }
    camFollow = true;
    instance = this;
}

void camFly::update() {
    if (!camFollow || !tempPos) {
        return;
    }
    float dt = engine::Engine::current().time().deltaTime();
    engine::Transform& self = transform();
    // With a 0.02 s frame the step is 0.2 x 0.02 = 0.004 of what remains, so the glide slows as
    // the gap shrinks.
    self.setPosition(engine::math::lerp(self.position(), tempPos->position(), glideRate * dt));
}

} // namespace game
