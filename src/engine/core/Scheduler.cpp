#include "engine/core/Scheduler.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Prefetch.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>

namespace engine {
namespace {

// Clock comparisons forgive float rounding in the accumulated frame times, so a call due at 0.1 s
// runs in the sixth frame at 60 fps rather than the seventh.
constexpr double dueSlack = 1e-9;

// How many steps ahead a frame's walk over due calls or routines asks the cache for the slot it
// will reach, and half as many for what that slot points at: past some 10,000 of them, slots,
// handles and behaviours no longer fit in the cache. Below that, asking only costs time.
constexpr std::size_t ahead = 8;
constexpr std::size_t fetchAheadFrom = 16384;

template <class T>
void prefetchHandle(const Ref<T>& ref) {
    prefetch(ref.anchorPtr().get(), sizeof(Anchor));
    prefetch(ref.rawPtr(), sizeof(T));
}

} // namespace

template <class Entry>
std::uint32_t Scheduler::Slots<Entry>::take() {
    ++live;
    if (!free.empty()) {
        std::uint32_t slot = free.back();
        free.pop_back();
        return slot;
    }
    entries.emplace_back();
    return static_cast<std::uint32_t>(entries.size() - 1);
}

template <class Entry>
void Scheduler::Slots<Entry>::release(std::uint32_t slot) {
    entries[slot] = Entry{};
    free.push_back(slot);
    --live;
}

template <class Entry>
void Scheduler::Slots<Entry>::clear() {
    entries.clear();
    free.clear();
    live = 0;
}

void Scheduler::unlist(Keys& byObject, const GameObject* object, std::uint32_t slot) {
    auto it = byObject.find(object);
    if (it == byObject.end()) {
        return;
    }
    std::erase(it->second, slot);
    if (it->second.empty()) {
        byObject.erase(it);
    }
}

// Entries left behind by cancels and stops are swept out once they outnumber the live ones.
template <class Current>
void Scheduler::sweep(DueQueue& queue, std::size_t live, const Current& current) {
    if (queue.size() > 2 * live + 64) {
        queue.keepOnly(current);
    }
}

void Scheduler::sweepCalls() {
    sweep(callQueue_, calls_.live, [&](const DueEntry& e) { return current(e); });
}

void Scheduler::sweepRoutines() {
    sweep(routineQueue_, routines_.live,
          [&](const DueEntry& e) { return currentRoutine(e.key, e.slot); });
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
    std::uint32_t slot = calls_.take();
    calls_.entries[slot] =
        DelayedCall{Ref<Behaviour>(target), &target.gameObject(), m, due, rate, order};
    callsByObject_[&target.gameObject()].push_back(slot);
    callQueue_.push({due, order, slot});
}

void Scheduler::dropCall(std::uint32_t slot) {
    unlist(callsByObject_, calls_.entries[slot].object, slot);
    calls_.release(slot);
}

void Scheduler::cancelCalls(const Behaviour& target, std::optional<std::string_view> method) {
    auto listed = callsByObject_.find(&target.gameObject());
    if (listed == callsByObject_.end()) {
        return;
    }
    for (std::uint32_t slot : std::vector(listed->second)) {
        const DelayedCall& c = calls_.entries[slot];
        if (c.target.get() == &target && (!method || c.method->name == *method)) {
            dropCall(slot);
        }
    }
    sweepCalls();
}

bool Scheduler::hasPendingCall(const Behaviour& target, std::string_view method) const {
    auto listed = callsByObject_.find(&target.gameObject());
    return listed != callsByObject_.end() &&
           std::any_of(listed->second.begin(), listed->second.end(), [&](std::uint32_t slot) {
               const DelayedCall& c = calls_.entries[slot];
               return c.target.get() == &target && c.method->name == method;
           });
}

void Scheduler::runDueCalls() {
    double now = time_.time() + dueSlack;
    dueCalls_.clear();
    while (!callQueue_.empty() && callQueue_.top().due <= now) {
        DueEntry entry = callQueue_.pop();
        if (current(entry)) {
            dueCalls_.push_back(entry);
        }
    }
    std::size_t fetchUpTo = calls_.entries.size() >= fetchAheadFrom ? dueCalls_.size() : 0;
    for (std::size_t i = 0; i < dueCalls_.size(); ++i) {
        if (i + 2 * ahead < fetchUpTo) {
            prefetch(&calls_.entries[dueCalls_[i + 2 * ahead].slot], sizeof(DelayedCall));
        }
        if (i + ahead < fetchUpTo) {
            prefetchHandle(calls_.entries[dueCalls_[i + ahead].slot].target);
        }
        const DueEntry& entry = dueCalls_[i];
        if (!current(entry)) {
            continue; // cancelled by an earlier call
        }
        DelayedCall& c = calls_.entries[entry.slot];
        Behaviour* target = c.target.get();
        const MethodInfo* method = c.method;
        if (c.rate > 0 && target) {
            c.due += c.rate;
            callQueue_.push({c.due, entry.key, entry.slot});
        } else {
            dropCall(entry.slot);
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
    std::uint32_t slot = routines_.take();
    RunningRoutine& entry = routines_.entries[slot];
    entry.owner = Ref<Behaviour>(owner);
    entry.object = &owner.gameObject();
    entry.routine = std::move(routine);
    entry.id = id;
    routineSlots_.emplace(id, slot);
    routinesByObject_[&owner.gameObject()].push_back(slot);
    // The first step runs at once, inside the start call.
    stepRoutine(slot);
    return id;
}

void Scheduler::endRoutine(std::uint32_t slot) {
    RunningRoutine& r = routines_.entries[slot];
    unlist(routinesByObject_, r.object, slot);
    routineSlots_.erase(r.id);
    // The routine's frame goes last, with the table in order: its locals may reach the scheduler
    // as they end.
    Routine ended = std::move(r.routine);
    routines_.release(slot);
}

// Resumes one routine and queues its next wait; a finished, failed or stopped one ends. The
// routine may start others meanwhile, which can move the table: its entry is looked up again.
void Scheduler::stepRoutine(std::uint32_t slot) {
    Behaviour* owner = routines_.entries[slot].owner.get();
    routines_.entries[slot].running = true;
    Routine::Handle handle = routines_.entries[slot].routine.handle();
    handle.resume();
    RunningRoutine& r = routines_.entries[slot];
    r.running = false;
    auto& promise = handle.promise();
    bool finished = r.stopped || handle.done();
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
        endRoutine(slot);
        return;
    }
    RunningRoutine& waiting = routines_.entries[slot];
    waiting.frame = time_.frameCount();
    waiting.due = promise.wait == Routine::Wait::Seconds ? time_.time() + promise.waitSeconds : 0;
    routineQueue_.push({waiting.due, waiting.id, slot});
}

void Scheduler::runDueRoutines() {
    double now = time_.time() + dueSlack;
    readyRoutines_.clear();
    waitingRoutines_.clear();
    while (!routineQueue_.empty() && routineQueue_.top().due <= now) {
        DueEntry entry = routineQueue_.pop();
        if (!currentRoutine(entry.key, entry.slot)) {
            continue;
        }
        if (routines_.entries[entry.slot].frame < time_.frameCount()) {
            readyRoutines_.push_back(entry);
        } else {
            waitingRoutines_.push_back(entry);
        }
    }
    for (const DueEntry& entry : waitingRoutines_) {
        routineQueue_.push(entry);
    }
    // Routines due together come off the heap in order of starting already.
    auto byStart = [](const DueEntry& a, const DueEntry& b) { return a.key < b.key; };
    if (!std::is_sorted(readyRoutines_.begin(), readyRoutines_.end(), byStart)) {
        std::sort(readyRoutines_.begin(), readyRoutines_.end(), byStart);
    }
    std::size_t fetchUpTo = routines_.entries.size() >= fetchAheadFrom ? readyRoutines_.size() : 0;
    for (std::size_t i = 0; i < readyRoutines_.size(); ++i) {
        if (i + 2 * ahead < fetchUpTo) {
            prefetch(&routines_.entries[readyRoutines_[i + 2 * ahead].slot],
                     sizeof(RunningRoutine));
        }
        if (i + ahead < fetchUpTo) {
            const RunningRoutine& later = routines_.entries[readyRoutines_[i + ahead].slot];
            prefetchHandle(later.owner);
            prefetch(later.object, sizeof(GameObject) / 2); // its flags are in its front half
            prefetch(later.routine.handle().address(), sizeof(Routine::promise_type));
        }
        const DueEntry& entry = readyRoutines_[i];
        if (!currentRoutine(entry.key, entry.slot)) {
            continue;
        }
        const RunningRoutine& r = routines_.entries[entry.slot];
        if (!r.owner || !r.object->activeInHierarchy()) {
            endRoutine(entry.slot);
            continue;
        }
        stepRoutine(entry.slot);
    }
}

// A routine inside its own step is only marked; it ends when the step returns.
void Scheduler::stopRoutine(std::uint64_t id) {
    auto it = routineSlots_.find(id);
    if (it != routineSlots_.end()) {
        stopRoutineIn(it->second);
    }
}

void Scheduler::stopRoutineIn(std::uint32_t slot) {
    RunningRoutine& r = routines_.entries[slot];
    if (r.running) {
        r.stopped = true;
    } else {
        endRoutine(slot);
        sweepRoutines();
    }
}

void Scheduler::stopRoutines(const GameObject& object, const Behaviour* owner) {
    auto listed = routinesByObject_.find(&object);
    if (listed == routinesByObject_.end()) {
        return;
    }
    // Ending one may end others: each is still looked for by its id.
    std::vector<std::uint64_t> ids;
    for (std::uint32_t slot : listed->second) {
        const RunningRoutine& r = routines_.entries[slot];
        if (!owner || r.owner.get() == owner) {
            ids.push_back(r.id);
        }
    }
    for (std::uint64_t id : ids) {
        stopRoutine(id);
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
    for (std::uint32_t slot : std::vector(listed->second)) {
        dropCall(slot);
    }
    sweepCalls();
}

void Scheduler::clear() {
    routines_.clear();
    routineSlots_.clear();
    routineQueue_.clear();
    routinesByObject_.clear();
    calls_.clear();
    callQueue_.clear();
    callsByObject_.clear();
}

} // namespace engine
