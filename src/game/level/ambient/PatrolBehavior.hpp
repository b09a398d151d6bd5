#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <memory>
#include <vector>

namespace engine {
class Transform;
struct AnimationClip;
} // namespace engine

namespace game {

// A walker of the village or the farm: it walks straight at each patrol point in turn (after the
// last, the first again) with a walk clip picked at random, and waits at each for a random pause
// with a random idle clip; through a point named "10" it walks on without a pause. Its clips play
// on the legacy Animation of its own object.
class PatrolBehavior : public engine::Behaviour {
public:
    enum class PatrolBehaviorState { MovingToNextPatrolPoint = 0, WaitingForNextMove = 1 };

    // A walker this close to its point (strictly) has arrived.
    static constexpr float arrivalDistance = 0.5f;

    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    float patrolWalkSpeed = 2;
    std::vector<std::shared_ptr<engine::AnimationClip>> patrolWalkAnimationList;
    std::vector<std::shared_ptr<engine::AnimationClip>> patrolIdleAnimationList;
    float delayAtPatrolPointMin = 2;
    float delayAtPatrolPointMax = 5;

    PatrolBehaviorState state() const { return patrolBehaviorState; }
    int pointIndex() const { return patrolPointIndex; }

    static void reflect(engine::TypeBuilder<PatrolBehavior>& t);

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void UpdateMovingToNextPatrolPoint();
    void UpdateWaitingForNextMove();
    engine::Vec3 GetCurrentDestination() const;
    void ChooseNextDestination();
    void PlayRandomWalkAnimation();
    void PlayRandomIdleAnimation();
    void playRandom(const std::vector<std::shared_ptr<engine::AnimationClip>>& clips,
                    const char* list);
    bool ready();

    PatrolBehaviorState patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    int patrolPointIndex = 0;
    float timeToWaitBeforeNextMove = 0;
    bool reported_ = false;
};

} // namespace game
