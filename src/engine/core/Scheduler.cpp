#include "engine/core/Scheduler.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

// Clock comparisons forgive float rounding in the accumulated frame times, so a call due at 0.1 s
// runs in the sixth frame at 60 fps rather than the seventh.
constexpr double dueSlack = 1e-9;

// Entries left behind by cancels and stops are swept out once they outnumber the live ones.
template <class Live, class Entry>
void sweep(std::vector<Entry>& heap, const Live& live) {
    if (heap.size() <= 2 * live.size() + 64) {
        return;
    }
    std::erase_if(heap, [&](const Entry& e) { return !live.contains(e.key); });
    std::make_heap(heap.begin(), heap.end(), std::greater<>());
}

} // namespace

void Scheduler::push(std::vector<Due>& heap, Due entry) {
    heap.push_back(entry);
    std::push_heap(heap.begin(), heap.end(), std::greater<>());
}

Scheduler::Due Scheduler::pop(std::vector<Due>& heap) {
    std::pop_heap(heap.begin(), heap.end(), std::greater<>());
    Due entry = heap.back();
    heap.pop_back();
    return entry;
}

void Scheduler::unlist(Keys& byObject, const GameObject* object, std::uint64_t key) {
    auto it = byObject.find(object);
    if (it == byObject.end()) {
        return;
    }
    std::erase(it->second, key);
    if (it->second.empty()) {
        byObject.erase(it);
    }
}

void Scheduler::scheduleCall(Behaviour& target, std::string_view method, float delay, float rate) {
    const TypeInfo* type = TypeRegistry::global().typeOf(target);
    const MethodInfo* m = type ? type->findMethod(method) : nullptr;
    if (!m || m->arg != ArgKind::None) {
        log::error("Trying to Invoke method: " + std::string(type ? type->name : "?") + "." +
                   std::string(method) + " couldn't be called.");
        return;
    }
    // A destroyed behaviour's calls have already ended with its object.
    if (!target.alive()) {
        return;
    }
    std::uint64_t order = nextCallOrder_++;
    double due = time_.time() + std::max(delay, 0.0f);
    calls_.emplace(order, DelayedCall{Ref<Behaviour>(target), &target.gameObject(), m, due, rate});
    callsByObject_[&target.gameObject()].push_back(order);
    push(callQueue_, {due, order});
}

void Scheduler::dropCall(std::uint64_t order) {
    auto it = calls_.find(order);
    unlist(callsByObject_, it->second.object, order);
    calls_.erase(it);
}

void Scheduler::cancelCalls(const Behaviour& target, std::optional<std::string_view> method) {
    auto listed = callsByObject_.find(&target.gameObject());
    if (listed == callsByObject_.end()) {
        return;
    }
    for (std::uint64_t order : std::vector(listed->second)) {
        const DelayedCall& c = calls_.at(order);
        if (c.target.get() == &target && (!method || c.method->name == *method)) {
            dropCall(order);
        }
    }
    sweep(callQueue_, calls_);
}

bool Scheduler::hasPendingCall(const Behaviour& target, std::string_view method) const {
    auto listed = callsByObject_.find(&target.gameObject());
    return listed != callsByObject_.end() &&
           std::any_of(listed->second.begin(), listed->second.end(), [&](std::uint64_t order) {
               const DelayedCall& c = calls_.at(order);
               return c.target.get() == &target && c.method->name == method;
           });
}

void Scheduler::runDueCalls() {
    double now = time_.time() + dueSlack;
    dueCalls_.clear();
    while (!callQueue_.empty() && callQueue_.front().due <= now) {
        Due entry = pop(callQueue_);
        if (calls_.contains(entry.key)) {
            dueCalls_.push_back(entry);
        }
    }
    for (const Due& entry : dueCalls_) {
        auto it = calls_.find(entry.key);
        if (it == calls_.end()) {
            continue; // cancelled by an earlier call
        }
        Behaviour* target = it->second.target.get();
        const MethodInfo* method = it->second.method;
        if (it->second.rate > 0 && target) {
            it->second.due += it->second.rate;
            push(callQueue_, {it->second.due, entry.key});
        } else {
            dropCall(entry.key);
        }
        if (target) {
            Lifecycle::guarded(*target, method->name.c_str(),
                               [&] { method->invoke(*target, CallArg{}); });
        }
    }
}

std::uint64_t Scheduler::startRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid()) {
        return 0;
    }
    if (!owner.gameObject().activeInHierarchy()) {
        log::error("Routine couldn't be started because the object " + owner.gameObject().name() +
                   " is inactive.");
        return 0;
    }
    std::uint64_t id = nextRoutineId_++;
    RunningRoutine entry;
    entry.owner = Ref<Behaviour>(owner);
    entry.object = &owner.gameObject();
    entry.routine = std::move(routine);
    routines_.emplace(id, std::move(entry));
    routinesByObject_[&owner.gameObject()].push_back(id);
    // The first step runs at once, inside the start call.
    stepRoutine(id);
    return id;
}

void Scheduler::endRoutine(std::uint64_t id) {
    auto it = routines_.find(id);
    unlist(routinesByObject_, it->second.object, id);
    routines_.erase(it);
}

// Resumes one routine and queues its next wait; a finished, failed or stopped one ends.
void Scheduler::stepRoutine(std::uint64_t id) {
    RunningRoutine& r = routines_.at(id);
    Behaviour* owner = r.owner.get();
    r.running = true;
    r.routine.resume();
    r.running = false;
    auto& promise = r.routine.promise();
    bool finished = r.stopped || r.routine.done();
    if (promise.error) {
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (...) {
            if (owner) {
                Lifecycle::reportFailure(*owner, "routine", log::caughtMessage().c_str());
            }
        }
        finished = true;
    }
    if (finished) {
        endRoutine(id);
        return;
    }
    r.frame = time_.frameCount();
    r.due = promise.wait == Routine::Wait::Seconds ? time_.time() + promise.waitSeconds : 0;
    push(routineQueue_, {r.due, id});
}

void Scheduler::runDueRoutines() {
    double now = time_.time() + dueSlack;
    readyRoutines_.clear();
    waitingRoutines_.clear();
    while (!routineQueue_.empty() && routineQueue_.front().due <= now) {
        Due entry = pop(routineQueue_);
        auto it = routines_.find(entry.key);
        if (it == routines_.end()) {
            continue;
        }
        if (it->second.frame < time_.frameCount()) {
            readyRoutines_.push_back(entry.key);
        } else {
            waitingRoutines_.push_back(entry);
        }
    }
    for (const Due& entry : waitingRoutines_) {
        push(routineQueue_, entry);
    }
    std::sort(readyRoutines_.begin(), readyRoutines_.end());
    for (std::uint64_t id : readyRoutines_) {
        auto it = routines_.find(id);
        if (it == routines_.end()) {
            continue;
        }
        if (!it->second.owner || !it->second.owner->gameObject().activeInHierarchy()) {
            endRoutine(id);
            continue;
        }
        stepRoutine(id);
    }
}

// A routine inside its own step is only marked; it ends when the step returns.
void Scheduler::stopRoutine(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) {
        return;
    }
    if (it->second.running) {
        it->second.stopped = true;
    } else {
        endRoutine(id);
        sweep(routineQueue_, routines_);
    }
}

void Scheduler::stopRoutines(const GameObject& object, const Behaviour* owner) {
    auto listed = routinesByObject_.find(&object);
    if (listed == routinesByObject_.end()) {
        return;
    }
    for (std::uint64_t id : std::vector(listed->second)) {
        if (!owner || routines_.at(id).owner.get() == owner) {
            stopRoutine(id);
        }
    }
}

void Scheduler::stopRoutinesOf(const Behaviour& owner) {
    stopRoutines(owner.gameObject(), &owner);
}

void Scheduler::stopRoutinesOf(const GameObject& object) {
    stopRoutines(object, nullptr);
}

void Scheduler::objectDestroyed(const GameObject& object) {
    stopRoutinesOf(object);
    auto listed = callsByObject_.find(&object);
    if (listed == callsByObject_.end()) {
        return;
    }
    for (std::uint64_t order : std::vector(listed->second)) {
        dropCall(order);
    }
    sweep(callQueue_, calls_);
}

void Scheduler::clear() {
    routines_.clear();
    routineQueue_.clear();
    routinesByObject_.clear();
    calls_.clear();
    callQueue_.clear();
    callsByObject_.clear();
}

} // namespace engine
