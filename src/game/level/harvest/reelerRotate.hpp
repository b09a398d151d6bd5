#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// On the harvester's reel: it turns about its own local y axis while the header is down.
class reelerRotate : public engine::Behaviour {
public:
    // Degrees per second of game time.
    static constexpr float speed = 500;

    static void reflect(engine::TypeBuilder<reelerRotate>& t);

protected:
    void update() override;
};

} // namespace game
