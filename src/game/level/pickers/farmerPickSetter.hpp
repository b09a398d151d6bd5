#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "packages/waypoints/WaypointMover.hpp"

namespace game {

// A hired corn picker on its path. Once started it walks for 5 s, then picks for 6.05 s and
// walks on for 1 s, over and over while the scene runs. Each figure moves its arms at its own
// pace, drawn when it starts.
class farmerPickSetter : public engine::Behaviour {
public:
    static constexpr float slowestPace = 0.8f;
    static constexpr float fastestPace = 1.4f;
    // Scaled seconds: the first walk, a spell of picking, a step on between two spells.
    static constexpr float firstWalk = 5;
    static constexpr float picking = 6.05f;
    static constexpr float walking = 1;
    // The mover's pace between two spells of picking.
    static constexpr float walkSpeed = 2;

    engine::Ref<packages::waypoints::WaypointMover> farmerMovement;
    engine::Ref<engine::Animator> farmerAnim;
    // Set by the picker manager to start this picker.
    bool startWorking = false;
    // Set once the picker has started, so that it starts only once.
    bool once = false;

    static void reflect(engine::TypeBuilder<farmerPickSetter>& t);

protected:
    void start() override;
    void update() override;

private:
    engine::Routine justForDelay();
    engine::Routine startPicking();
    engine::Routine startWalking();
    void setPace(float speed);
};

} // namespace game
