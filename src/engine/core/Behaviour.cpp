#include "engine/core/Behaviour.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

void Behaviour::invoke(std::string_view method, float delay) {
    Engine::current().scheduler().scheduleCall(*this, method, delay, 0);
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float rate) {
    if (rate <= 0) {
        log::error("Invoke repeat rate has to be larger than 0.");
        return;
    }
    Engine::current().scheduler().scheduleCall(*this, method, delay, rate);
}

void Behaviour::cancelInvoke(std::string_view method) {
    Engine::current().scheduler().cancelCalls(*this, method);
}

void Behaviour::cancelInvoke() {
    Engine::current().scheduler().cancelCalls(*this, std::nullopt);
}

bool Behaviour::isInvoking(std::string_view method) const {
    return Engine::current().scheduler().hasPendingCall(*this, method);
}

std::uint64_t Behaviour::startRoutine(Routine routine) {
    return Engine::current().scheduler().startRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutine(std::uint64_t id) {
    Engine::current().scheduler().stopRoutine(id);
}

void Behaviour::stopAllRoutines() {
    Engine::current().scheduler().stopRoutinesOf(*this);
}

} // namespace engine
