#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace engine {
class GameObject;
}

namespace game {

// Keeps the village light: 2 s after the start and then every 5 s it shows the animals only
// within 200 m of the player's vehicle and each of the two houses within 250 m, and hides the
// extra tractor wherever the player is. Without an active "Player" a check changes nothing.
class villObjChecker : public engine::Behaviour {
public:
    static constexpr float firstCheck = 2;
    static constexpr float checkEvery = 5;
    static constexpr float animalsWithin = 200;
    static constexpr float housesWithin = 250;

    engine::Ref<engine::GameObject> tractor;
    engine::Ref<engine::GameObject> animals;
    engine::Ref<engine::GameObject> house1;
    engine::Ref<engine::GameObject> house2;

    static void reflect(engine::TypeBuilder<villObjChecker>& t);

protected:
    void start() override;

private:
    void Checker();
};

} // namespace game
