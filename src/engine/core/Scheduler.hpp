#pragma once

#include "engine/core/DueQueue.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Time;
struct MethodInfo;

// Delayed calls of behaviours' methods by name, and timed routines, by due time on the scaled
// clock. Both are kept in flat tables of reusable slots; each kind waits in a DueQueue by (due
// time, order of scheduling) whose entries name their slots. A cancelled call or a stopped routine
// leaves its entry behind, to be skipped when it comes up (its slot is free or holds a later one,
// told apart by the key). Calls
// and routines are also listed by object, so that hiding or destroying one costs only its own.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // rate <= 0: once. An unknown method, or one that takes an argument, is logged and dropped.
    void scheduleCall(Behaviour& target, std::string_view method, float delay, float rate);
    // Every pending call of the target, or those of one method.
    void cancelCalls(const Behaviour& target, std::optional<std::string_view> method);
    bool hasPendingCall(const Behaviour& target, std::string_view method) const;

    // The first step runs at once; 0 when the routine is empty or the object hidden (logged).
    std::uint64_t startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(std::uint64_t id);
    void stopRoutinesOf(const Behaviour& owner);
    // A hidden object's routines stop for good; its calls go on.
    void stopRoutinesOf(const GameObject& object);
    // A destroyed object's routines and calls all end.
    void objectDestroyed(const GameObject& object);

    // Once a frame: the due calls in order of due time, then of scheduling; calls scheduled
    // meanwhile wait for the next frame.
    void runDueCalls();
    // Once a frame, in order of starting: the routines whose wait is over. A wait never ends in
    // the frame it began.
    void runDueRoutines();

    std::size_t pendingCallCount() const { return calls_.live; }
    std::size_t runningRoutineCount() const { return routines_.live; }
    void clear();

private:
    struct DelayedCall {
        Ref<Behaviour> target;
        const GameObject* object = nullptr;
        const MethodInfo* method = nullptr;
        double due = 0;
        float rate = 0;
        std::uint64_t order = 0; // 0: a free slot
    };
    struct RunningRoutine {
        Ref<Behaviour> owner;
        const GameObject* object = nullptr;
        Routine routine;
        double due = 0;
        long frame = 0;       // the frame in which the current wait began
        std::uint64_t id = 0; // 0: a free slot
        bool running = false; // inside resume: a stop only marks it
        bool stopped = false;
    };
    // A flat table whose freed slots are taken again first.
    template <class Entry>
    struct Slots {
        std::vector<Entry> entries;
        std::vector<std::uint32_t> free;
        std::size_t live = 0;

        std::uint32_t take();
        void release(std::uint32_t slot);
        void clear();
    };
    using Keys = std::unordered_map<const GameObject*, std::vector<std::uint32_t>>;

    template <class Current>
    static void sweep(DueQueue& queue, std::size_t live, const Current& current);
    static void unlist(Keys& byObject, const GameObject* object, std::uint32_t slot);
    bool current(const DueEntry& call) const { return calls_.entries[call.slot].order == call.key; }
    bool currentRoutine(std::uint64_t id, std::uint32_t slot) const {
        return routines_.entries[slot].id == id;
    }
    void dropCall(std::uint32_t slot);
    void sweepCalls();
    void sweepRoutines();
    void stepRoutine(std::uint32_t slot);
    void stopRoutines(const GameObject& object, const Behaviour* owner);
    void stopRoutineIn(std::uint32_t slot);
    void endRoutine(std::uint32_t slot);

    const Time& time_;
    Slots<DelayedCall> calls_;
    DueQueue callQueue_;
    Keys callsByObject_;
    std::uint64_t nextCallOrder_ = 1;
    Slots<RunningRoutine> routines_;
    // Only for stops by id; the frame's own work goes by slot.
    std::unordered_map<std::uint64_t, std::uint32_t> routineSlots_;
    DueQueue routineQueue_;
    Keys routinesByObject_;
    std::uint64_t nextRoutineId_ = 1;
    // Reused from frame to frame.
    std::vector<DueEntry> dueCalls_;
    std::vector<DueEntry> readyRoutines_;
    std::vector<DueEntry> waitingRoutines_;
};

} // namespace engine
