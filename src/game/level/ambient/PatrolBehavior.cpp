/*
 * Moves a walker round a closed loop of points as a two-state machine stepped once per update.
 * While moving, it turns to the current point and steps forward; on arrival it draws a pause and
 * an idle clip; once the pause has run out it takes the next index and a walk clip and moves
 * again. The state, the point index and the remaining wait are the data the two halves share.
 */
#include "game/level/ambient/PatrolBehavior.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <glm/geometric.hpp>
#include <string_view>

namespace game {

namespace {

using Self = PatrolBehavior;
using State = PatrolBehavior::PatrolBehaviorState;

constexpr std::string_view owner = "PatrolBehavior";

// Walkers pass through a point of this name without a pause.
constexpr std::string_view walkThroughPoint = "10";

float frameTime() {
    return engine::Engine::current().time().deltaTime();
}

} // namespace

void PatrolBehavior::reflect(engine::TypeBuilder<PatrolBehavior>& t) {
    t.field("patrolPoints", &Self::patrolPoints)
        .field("patrolWalkSpeed", &Self::patrolWalkSpeed)
        .field("patrolWalkAnimationList", &Self::patrolWalkAnimationList)
        .field("patrolIdleAnimationList", &Self::patrolIdleAnimationList)
        .field("delayAtPatrolPointMin", &Self::delayAtPatrolPointMin)
        .field("delayAtPatrolPointMax", &Self::delayAtPatrolPointMax);
}

// A walker without points or clips stands where the scene put it; said once.
bool PatrolBehavior::ready() {
    // All three lists need an entry, because the point index and the random clip index are used
    // later without another check for an empty list.
    if (!patrolPoints.empty() && !patrolWalkAnimationList.empty() &&
        !patrolIdleAnimationList.empty()) {
        return true;
    }
    if (!reported_) {
        // Never cleared, so ready() can be asked in each update without repeating the report.
        reported_ = true;
        reportMissing(owner, "patrol point or clip in one of its lists", "the walker stands still");
    }
    return false;
}

// Also when shown again later: a walker that was on its way has a pause below 0 left, so it
// heads for the point after the one it was walking to.
void PatrolBehavior::onEnable() {
    if (!ready()) {
        return;
    }
    PlayRandomWalkAnimation();
    UpdateWaitingForNextMove();
}

void PatrolBehavior::start() {
    patrolBehaviorState = State::MovingToNextPatrolPoint;
    // Takes back any advance that onEnable has made by now, so the round begins at the first
    // point.
    patrolPointIndex = 0;
    // A value below 0 means no pause is left.
    timeToWaitBeforeNextMove = -1;
    if (ready()) {
        PlayRandomWalkAnimation();
    }
}

void PatrolBehavior::update() {
    if (!ready()) {
        return;
    }
    if (patrolBehaviorState == State::MovingToNextPatrolPoint) {
        UpdateMovingToNextPatrolPoint();
    } else {
        UpdateWaitingForNextMove();
    }
}

void PatrolBehavior::UpdateMovingToNextPatrolPoint() {
    engine::Transform& self = transform();
    engine::Vec3 destination = GetCurrentDestination();
    engine::Vec3 towards = destination - self.position();
    // Standing on the point already, it keeps the way it faces.
    if (glm::length(towards) > 1e-6f) {
        self.setForward(towards);
    }
    // The turn has to come before this step: the step is along z alone, so it closes in on the
    // point only if the walker already faces it. At speed 2 a frame of 0.02 s moves it 0.04.
    self.translate(engine::Vec3(0, 0, patrolWalkSpeed * frameTime()));
    if (glm::distance(self.position(), destination) >= arrivalDistance) {
        return;
    }
    engine::log::info("true");
    const engine::Ref<engine::Transform>& point = patrolPoints[patrolPointIndex];
    // For an unset point the destination is the walker's own place, so after one short step it
    // counts as arrived and gets an ordinary pause.
    bool walkThrough = point && point->gameObject().name() == walkThroughPoint;
    // A pause of 0 still passes through the waiting state and starts an idle clip; the next update
    // takes it below 0 and the walker goes on.
    timeToWaitBeforeNextMove =
        walkThrough ? 0
                    : engine::Random::global().range(delayAtPatrolPointMin, delayAtPatrolPointMax);
    patrolBehaviorState = State::WaitingForNextMove;
    PlayRandomIdleAnimation();
}

void PatrolBehavior::UpdateWaitingForNextMove() {
    // A pause of 2 with frames of 0.5 s runs 1.5, 1, 0.5, 0, -0.5: exactly 0 still waits, and the
    // fifth frame moves on.
    timeToWaitBeforeNextMove -= frameTime();
    if (timeToWaitBeforeNextMove >= 0) {
        return;
    }
    ChooseNextDestination();
    patrolBehaviorState = State::MovingToNextPatrolPoint;
    PlayRandomWalkAnimation();
}

// An unset point holds the walker where it stands.
engine::Vec3 PatrolBehavior::GetCurrentDestination() const {
    const engine::Ref<engine::Transform>& point = patrolPoints[patrolPointIndex];
    return point ? point->position() : transform().position();
}

// With three points the index runs 0, 1, 2 and then 0 again; with a single point it stays 0.
void PatrolBehavior::ChooseNextDestination() {
    ++patrolPointIndex;
    if (patrolPointIndex >= static_cast<int>(patrolPoints.size())) {
        patrolPointIndex = 0;
    }
}

void PatrolBehavior::PlayRandomWalkAnimation() {
    playRandom(patrolWalkAnimationList, "patrolWalkAnimationList");
}

void PatrolBehavior::PlayRandomIdleAnimation() {
    playRandom(patrolIdleAnimationList, "patrolIdleAnimationList");
}

void PatrolBehavior::playRandom(const std::vector<std::shared_ptr<engine::AnimationClip>>& clips,
                                const char* list) {
    // Relies on the integer range leaving out its upper bound: three clips must give 0, 1 or 2.
    int index = engine::Random::global().range(0, static_cast<int>(clips.size()));
    const std::shared_ptr<engine::AnimationClip>& clip = clips[index];
    auto* animation = gameObject().getComponent<engine::Animation>();
    if (!animation) {
        reportMissing(owner, "Animation on the walker");
        return;
    }
    // Only the clip is skipped here; the state machine carries on, so the walker still walks and
    // waits.
    if (!clip) {
        reportUnset(owner, list);
        return;
    }
    animation->play(clip->name);
}

} // namespace game
