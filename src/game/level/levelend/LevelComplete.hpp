#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The finish trigger: the active vehicle (a collider tagged "Player" or "GameController")
// entering it completes the level, except in the harvester scene while crop is left, where it
// hops to the load-wheat scene and starts the harvest count afresh.
class LevelComplete : public engine::Behaviour {
public:
    // The level ends this long after the vehicle enters (scaled seconds).
    static constexpr float completeDelay = 0.1f;
    // The hop waits this long for the fade.
    static constexpr float hopDelay = 1;

    // The harvester scene's crop is done: the load-wheat scene was visited twice. Taken from the
    // stored visit flag when the trigger starts.
    bool allCropPicked = false;

    void callComplete();
    void LoadNextLevel();
    // Back to the harvester scene; no code calls it, a scene may by name.
    void LoadharvesterLevel();

    static void reflect(engine::TypeBuilder<LevelComplete>& t);

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void hopToLoadWheat();
};

} // namespace game
