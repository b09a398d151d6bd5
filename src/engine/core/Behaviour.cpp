#include "engine/core/Behaviour.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

void Behaviour::invoke(std::string_view method, float delay) {
    Engine::current().scheduleCall(*this, method, delay, 0);
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float rate) {
    if (rate <= 0) {
        log::error("Invoke repeat rate has to be larger than 0.");
        return;
    }
    Engine::current().scheduleCall(*this, method, delay, rate);
}

void Behaviour::cancelInvoke(std::string_view method) {
    Engine::current().cancelCalls(*this, method);
}

void Behaviour::cancelInvoke() {
    Engine::current().cancelCalls(*this, std::nullopt);
}

bool Behaviour::isInvoking(std::string_view method) const {
    return Engine::current().hasPendingCall(*this, method);
}

std::uint64_t Behaviour::startRoutine(Routine routine) {
    return Engine::current().startRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutine(std::uint64_t id) {
    Engine::current().stopRoutine(id);
}

void Behaviour::stopAllRoutines() {
    Engine::current().stopRoutinesOf(*this);
}

} // namespace engine
