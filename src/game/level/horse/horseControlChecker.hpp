#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace engine {
class GameObject;
}

namespace game {

// The horse levels (the third and the sixth) have no steering wheel: at the start it hides the
// on-screen steering control there and leaves it as the scene has it in every other level.
class horseControlChecker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> steeringControl;

    static void reflect(engine::TypeBuilder<horseControlChecker>& t);

protected:
    void start() override;
};

} // namespace game
