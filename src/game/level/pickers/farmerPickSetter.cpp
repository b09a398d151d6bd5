/*
 * Runs one picker as a chain of timed routines. Once startWorking is set from outside, the next
 * update starts the chain and the mover, then sets once so that later frames do nothing. After the
 * first walk, startPicking and startWalking keep starting each other, stopping and restarting the
 * mover through setPace.
 */
#include "game/level/pickers/farmerPickSetter.hpp"

#include "engine/core/Random.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <string_view>

namespace game {

namespace {

using Self = farmerPickSetter;

constexpr std::string_view owner = "farmerPickSetter";

} // namespace

void farmerPickSetter::reflect(engine::TypeBuilder<farmerPickSetter>& t) {
    t.field("farmerMovement", &Self::farmerMovement)
        .field("farmerAnim", &Self::farmerAnim)
        .field("startWorking", &Self::startWorking)
        .field("once", &Self::once);
}

void farmerPickSetter::start() {
    if (farmerAnim) {
        farmerAnim->speed = engine::Random::global().range(slowestPace, fastestPace);
    } else {
        reportUnset(owner, "farmerAnim", "the figure keeps the animator's own pace");
    }
}

void farmerPickSetter::update() {
    if (!startWorking || once) {
        return;
    }
    startRoutine(justForDelay());
    if (farmerMovement) {
        farmerMovement->startMoving();
    } else {
        reportUnset(owner, "farmerMovement", "the picker stays where it stands");
    }
    once = true;
}

engine::Routine farmerPickSetter::justForDelay() {
    // No pace is set for this first walk, so the mover keeps the speed it already has.
    co_await engine::seconds(firstWalk);
    startRoutine(startPicking());
}

engine::Routine farmerPickSetter::startPicking() {
    setPace(0);
    co_await engine::seconds(picking);
    startRoutine(startWalking());
}

engine::Routine farmerPickSetter::startWalking() {
    setPace(walkSpeed);
    co_await engine::seconds(walking);
    // Each spell is a new routine, and the old one ends after starting it. A full cycle takes 6.05
    // + 1 = 7.05 s.
    startRoutine(startPicking());
}

// An empty mover was reported when the picker started.
void farmerPickSetter::setPace(float speed) {
    if (farmerMovement) {
        farmerMovement->setSpeed(speed);
    }
}

} // namespace game
