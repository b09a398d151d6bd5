#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// Turns its object slowly about the vertical axis: the garage's show stand.
class Turntable : public engine::Behaviour {
public:
    // Degrees per second of game time.
    float speed = 25;

    static void reflect(engine::TypeBuilder<Turntable>& t);

protected:
    void update() override;
};

} // namespace game
