#pragma once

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
// clock. Each kind waits in a min-heap by (due time, order of scheduling); a cancelled call or a
// stopped routine leaves its heap entry behind, to be skipped when it comes up. Calls and
// routines are also listed by object, so that hiding or destroying one costs only its own.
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

    std::size_t pendingCallCount() const { return calls_.size(); }
    std::size_t runningRoutineCount() const { return routines_.size(); }
    void clear();

private:
    struct DelayedCall {
        Ref<Behaviour> target;
        const GameObject* object;
        const MethodInfo* method;
        double due;
        float rate;
    };
    struct RunningRoutine {
        Ref<Behaviour> owner;
        const GameObject* object;
        Routine routine;
        double due = 0;
        long frame = 0;       // the frame in which the current wait began
        bool running = false; // inside resume: a stop only marks it
        bool stopped = false;
    };
    // One entry of a heap; `key` is the call's scheduling order or the routine's id.
    struct Due {
        double due;
        std::uint64_t key;
        bool operator>(const Due& other) const {
            return due != other.due ? due > other.due : key > other.key;
        }
    };
    using Keys = std::unordered_map<const GameObject*, std::vector<std::uint64_t>>;

    static void push(std::vector<Due>& heap, Due entry);
    static Due pop(std::vector<Due>& heap);
    static void unlist(Keys& byObject, const GameObject* object, std::uint64_t key);
    void dropCall(std::uint64_t order);
    void stepRoutine(std::uint64_t id);
    void stopRoutines(const GameObject& object, const Behaviour* owner);
    void endRoutine(std::uint64_t id);

    const Time& time_;
    std::unordered_map<std::uint64_t, DelayedCall> calls_;
    std::vector<Due> callQueue_;
    Keys callsByObject_;
    std::uint64_t nextCallOrder_ = 0;
    std::unordered_map<std::uint64_t, RunningRoutine> routines_;
    std::vector<Due> routineQueue_;
    Keys routinesByObject_;
    std::uint64_t nextRoutineId_ = 1;
    // Reused from frame to frame.
    std::vector<Due> dueCalls_;
    std::vector<std::uint64_t> readyRoutines_;
    std::vector<Due> waitingRoutines_;
};

} // namespace engine
