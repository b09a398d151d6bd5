/*
 * Hands a behaviour's delayed calls and routines to the scheduler of the current World, with the
 * behaviour itself as their owner. Nothing is stored here, so a current World must exist whenever
 * one of these methods runs.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {

void Behaviour::invoke(std::string_view method, float delay) {
    // The 0 is the repeat rate of a call that runs once, so invokeRepeating has to refuse it.
    World::current().scheduler().scheduleCall(*this, method, delay, 0);
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float rate) {
    if (rate <= 0) {
        log::error("Invoke repeat rate has to be larger than 0.");
        return;
    }
    World::current().scheduler().scheduleCall(*this, method, delay, rate);
}

void Behaviour::cancelInvoke(std::string_view method) {
    World::current().scheduler().cancelCalls(*this, method);
}

void Behaviour::cancelInvoke() {
    // No name in place of a method selects the calls of every method.
    World::current().scheduler().cancelCalls(*this, std::nullopt);
}

bool Behaviour::isInvoking(std::string_view method) const {
    return World::current().scheduler().hasPendingCall(*this, method);
}

std::uint64_t Behaviour::startRoutine(Routine routine) {
    return World::current().scheduler().startRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutine(std::uint64_t id) {
    // The id alone picks the routine; the behaviour is not passed along.
    World::current().scheduler().stopRoutine(id);
}

void Behaviour::stopAllRoutines() {
    World::current().scheduler().stopRoutinesOf(*this);
}

} // namespace engine
