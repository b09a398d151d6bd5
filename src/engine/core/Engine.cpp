/*
 * Runs the game one frame at a time and holds the work that waits between phases. Starts, delayed
 * calls, waiting routines and destroys are queued, and frame() drains each queue at its own point,
 * so a request made in one phase takes effect at a known later one. Calls and routines are timed
 * on the scaled clock in time_, which frame() advances before any game code runs. Callbacks may
 * change the very list being walked, so the loops go by a copy, a recorded size or ids that are
 * looked up again. Dead objects leave the lists in endOfFrame() before their memory goes.
 */
#include "engine/core/Engine.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/storage/SettingsStore.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Engine* currentEngine = nullptr;

// Clock comparisons forgive float rounding in the accumulated frame times, so a call due at 0.1 s
// runs in the sixth frame at 60 fps rather than the seventh.
constexpr double dueSlack = 1e-9;
// The same for fixed steps, whose length is a float: twenty of them fill the longest frame.
constexpr double fixedSlack = 1e-6;
} // namespace

Engine::Engine(EngineConfig config)
    : input_(std::make_unique<Input>()), assets_(std::make_unique<Assets>(config.assetDir)),
      settings_(config.settings ? std::move(config.settings) : SettingsStore::openInMemory()) {
    if (currentEngine) {
        log::error("A second engine was made while one exists; the newest one is current.");
    }
    // Set before the SceneManager is built, so code that runs during its construction can already
    // reach this engine through current().
    currentEngine = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Queued work goes first, so no start, call or routine is still waiting while the scenes take
    // their objects down. The systems outlast the scenes, and this engine stays current
    // throughout.
    routines_.clear();
    calls_.clear();
    pendingStarts_.clear();
    pendingDestroys_.clear();
    scenes_.reset();
    graveyard_.clear();
    systems_.clear();
    ownedSystems_.clear();
    // An older engine that ends after a newer one was made must leave the newer one current.
    if (currentEngine == this) {
        currentEngine = nullptr;
    }
}

// Throws rather than returning null; code that may run without an engine asks exists() first.
Engine& Engine::current() {
    if (!currentEngine) {
        throw MissingReferenceError("no engine is running");
    }
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

void Engine::frame(float unscaledDeltaTime) {
    // Counted before anything else, so a routine that starts waiting during this frame is stamped
    // with this frame's number and not resumed in it.
    ++time_.frameCount_;
    // A frame time that is no number passes no time (std::clamp would let NaN through).
    float dt = std::isfinite(unscaledDeltaTime)
                   ? std::clamp(unscaledDeltaTime, 0.0f, Time::maximumDeltaTime)
                   : 0.0f;
    time_.unscaledDeltaTime_ = dt;
    // With dt 0.02 and a time scale of 0.5, deltaTime_ is 0.01. At scale 0 the scaled clock stands
    // still while the unscaled one goes on.
    time_.deltaTime_ = dt * time_.timeScale_;
    time_.unscaledTime_ += dt;
    time_.time_ += time_.deltaTime_;

    input_->beginFrame();
    // The loop walks a copy, so onInput may add or remove systems. A system removed during the
    // pass is still called from the copy and must live until the pass ends; the other system loops
    // in this method work the same way.
    for (EngineSystem* s : std::vector(systems_)) {
        s->onInput();
    }

    runPendingStarts();

    // Fixed steps accumulate scaled time, so physics stands still under the paused scale.
    time_.fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
    // With a step of 0.02, an accumulated 0.05 runs two steps and leaves 0.01 for the next frame.
    while (time_.fixedAccumulator_ + fixedSlack >= Time::fixedDeltaTime &&
           steps < Time::maxFixedStepsPerFrame) {
        time_.inFixedStep_ = true;
        forEachBehaviour(&Lifecycle::fixedUpdate);
        for (EngineSystem* s : std::vector(systems_)) {
            s->onFixedStep();
        }
        time_.inFixedStep_ = false;
        time_.fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    // At the cap, at most one step's worth of time is carried over and the rest is dropped.
    // Otherwise a slow spell would leave a backlog that later frames have to work off.
    if (steps == Time::maxFixedStepsPerFrame) {
        time_.fixedAccumulator_ = std::min(time_.fixedAccumulator_, double(Time::fixedDeltaTime));
    }

    runPendingStarts();
    forEachBehaviour(&Lifecycle::update);
    runDueCalls();
    runDueRoutines();
    forEachBehaviour(&Lifecycle::lateUpdate);
    forEachBehaviour(&Lifecycle::renderFrame);
    for (EngineSystem* s : std::vector(systems_)) {
        s->onFrameEnd();
    }
    endOfFrame();
}

void Engine::runPendingStarts() {
    // Starts may activate more objects; those start in this same phase.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        // The handle is empty when the behaviour was destroyed after it was queued.
        Behaviour* b = pendingStarts_[i].get();
        if (!b) {
            continue;
        }
        // Cleared before the checks, so a behaviour that is inactive right now and skipped can be
        // queued again when it is next activated.
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) {
            continue;
        }
        // Set before the callback, so a behaviour that gets queued again from inside its own start
        // is not started twice.
        b->started_ = true;
        Lifecycle::start(*b);
    }
    pendingStarts_.clear();
}

void Engine::forEachBehaviour(void (*call)(Behaviour&)) {
    // Behaviours woken during this pass wait for their start; index by the size at the start.
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // Checked just before each call, so a behaviour that an earlier one in this pass destroyed
        // or disabled is skipped at once. Dead entries stay in the list until endOfFrame() removes
        // them, which keeps the indices steady.
        if (b->alive() && b->started_ && b->enabledActive_) {
            call(*b);
        }
    }
}

// Resolves the name through reflection now, so an unknown method, or one that takes an argument,
// is logged when it is scheduled and never queued.
void Engine::scheduleCall(Behaviour& target, std::string_view method, float delay, float rate) {
    const TypeInfo* type = TypeRegistry::global().typeOf(target);
    const MethodInfo* m = type ? type->findMethod(method) : nullptr;
    if (!m || m->arg != ArgKind::None) {
        log::error("Trying to Invoke method: " + std::string(type ? type->name : "?") + "." +
                   std::string(method) + " couldn't be called.");
        return;
    }
    // A negative delay counts as zero. At time 3.0 a delay of 0.5 is due at 3.5; a rate of zero or
    // less makes the call run once. The growing key records the order of scheduling, which breaks
    // ties in runDueCalls().
    calls_.emplace(nextCallOrder_++, DelayedCall{Ref<Behaviour>(target), m,
                                                 time_.time_ + std::max(delay, 0.0f), rate});
}

// Without a method name, all of the target's calls are dropped.
void Engine::cancelCalls(const Behaviour& target, std::optional<std::string_view> method) {
    std::erase_if(calls_, [&](const auto& entry) {
        const DelayedCall& c = entry.second;
        return c.target.get() == &target && (!method || c.method->name == *method);
    });
}

// A one-time call is removed before it is invoked, so it no longer counts as pending inside its
// own method; a repeating one still does.
bool Engine::hasPendingCall(const Behaviour& target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& entry) {
        return entry.second.target.get() == &target && entry.second.method->name == method;
    });
}

// Calls run once per frame, in order of due time, then of scheduling. Calls scheduled while
// this runs wait for the next frame.
void Engine::runDueCalls() {
    double now = time_.time_ + dueSlack;
    // Keys are collected rather than iterators, because an invoked method may schedule or cancel
    // calls while the list is worked through.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& [order, c] : calls_) {
        if (c.due <= now) {
            due.emplace_back(c.due, order);
        }
    }
    // Pairs compare by due time first, then by order: (1.0, 7) runs before (1.5, 2), and that
    // before (1.5, 5).
    std::sort(due.begin(), due.end());
    for (const auto& [when, order] : due) {
        auto it = calls_.find(order);
        if (it == calls_.end()) {
            continue; // cancelled by an earlier call
        }
        Behaviour* target = it->second.target.get();
        const MethodInfo* method = it->second.method;
        // The entry is moved on or erased before the method runs, so the method can cancel its own
        // repetition. The next due time counts from the last due time, not from now: a call due at
        // 1.0 with rate 0.5 that runs at 1.1 is next due at 1.5.
        if (it->second.rate > 0 && target) {
            it->second.due += it->second.rate;
        } else {
            calls_.erase(it);
        }
        if (target) {
            Lifecycle::guarded(*target, method->name.c_str(),
                               [&] { method->invoke(*target, CallArg{}); });
        }
    }
}

// Returns 0 when nothing was started. The routine may already have finished when its id comes
// back; stopping such an id does nothing.
std::uint64_t Engine::startRoutine(Behaviour& owner, Routine routine) {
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
    // Kept apart from the owner handle so that stopRoutinesOf(const GameObject&) can match by
    // address.
    entry.object = &owner.gameObject();
    entry.routine = std::move(routine);
    routines_.emplace(id, std::move(entry));
    // The first step runs at once, inside the start call.
    stepRoutine(id);
    return id;
}

// Resumes one routine and records its next wait; a finished, failed or stopped one is removed.
void Engine::stepRoutine(std::uint64_t id) {
    RunningRoutine& r = routines_.at(id);
    Behaviour* owner = r.owner.get();
    // While this is set, stopRoutinesWhere() only marks the entry instead of erasing it, so r
    // stays usable when the routine stops itself during resume().
    r.running = true;
    r.routine.resume();
    r.running = false;
    auto& promise = r.routine.promise();
    bool finished = r.stopped || r.routine.done();
    if (promise.error) {
        // The error is taken out of the promise first, then rethrown here to get at its message. A
        // failed routine counts as finished and is not resumed again.
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (owner) {
                Lifecycle::reportFailure(*owner, "routine", e.what());
            }
        }
        finished = true;
    }
    if (finished) {
        routines_.erase(id);
        return;
    }
    r.frame = time_.frameCount_;
    // A wait of 0.5 seconds begun at time 2.0 is due at 2.5. Any other wait gets 0, which has
    // always passed, so the frame check in runDueRoutines() alone makes it resume in the next
    // frame.
    r.due = promise.wait == Routine::Wait::Seconds ? time_.time_ + promise.waitSeconds : 0;
}

void Engine::runDueRoutines() {
    double now = time_.time_ + dueSlack;
    std::vector<std::uint64_t> ready;
    for (const auto& [id, r] : routines_) {
        // A wait never ends in the frame it began.
        if (r.frame < time_.frameCount_ && r.due <= now) {
            ready.push_back(id);
        }
    }
    // Each id is looked up again, since a routine resumed earlier in this loop may have stopped
    // this one.
    for (std::uint64_t id : ready) {
        auto it = routines_.find(id);
        if (it == routines_.end()) {
            continue;
        }
        // A routine whose object is inactive when its wait ends is dropped, not paused. The
        // behaviour's own enabled state is not looked at, so disabling only the behaviour lets the
        // routine go on.
        if (!it->second.owner || !it->second.owner->gameObject().activeInHierarchy()) {
            routines_.erase(it);
            continue;
        }
        stepRoutine(id);
    }
}

void Engine::stopRoutinesWhere(const std::function<bool(const RunningRoutine&)>& match) {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (!match(it->second)) {
            ++it;
        } else if (it->second.running) {
            // Its frame is still on the call stack, so it cannot be destroyed here. stepRoutine()
            // sees the mark and removes it once resume() returns.
            it->second.stopped = true;
            ++it;
        } else {
            it = routines_.erase(it);
        }
    }
}

void Engine::stopRoutine(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it != routines_.end()) {
        stopRoutinesWhere([&](const RunningRoutine& r) { return &r == &it->second; });
    }
}

void Engine::stopRoutinesOf(const Behaviour& owner) {
    stopRoutinesWhere([&](const RunningRoutine& r) { return r.owner.get() == &owner; });
}

void Engine::stopRoutinesOf(const GameObject& object) {
    stopRoutinesWhere([&](const RunningRoutine& r) { return r.object == &object; });
}

void Engine::endOfFrame() {
    // The list is swapped out first, so a destroy requested by a callback in this loop waits for
    // the end of the next frame. An object queued twice is destroyed once, as its second handle is
    // empty by then.
    for (auto& ref : std::exchange(pendingDestroys_, {})) {
        if (GameObject* o = ref.get()) {
            Lifecycle::destroyNow(*o);
        }
    }
    scenes_->endOfFrame();
    // Comes after the scene step, which may destroy more objects, and before the graveyard is
    // cleared, since alive() still reads the dead behaviours' memory.
    std::erase_if(behaviours_, [](Behaviour* b) { return !b->alive(); });
    std::erase_if(calls_, [](const auto& entry) { return !entry.second.target; });
    graveyard_.clear();
}

GameObject& Engine::createObject(std::string name) {
    GameObject& object = scenes_->activeScene().createObject(std::move(name));
    Lifecycle::bringToLife(object);
    return object;
}

void Engine::destroy(GameObject& object) {
    if (!object.alive()) {
        return;
    }
    pendingDestroys_.emplace_back(object);
}

void Engine::destroyImmediate(GameObject& object) {
    Lifecycle::destroyNow(object);
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    // A copy under a parent belongs to the parent's scene, which need not be the active one.
    Scene& scene = parent ? *parent->scene() : scenes_->activeScene();
    GameObject& copy = Lifecycle::cloneTree(original, scene, parent);
    Lifecycle::bringToLife(copy);
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, const Vec3& position,
                                const Quat& rotation) {
    GameObject& copy = Lifecycle::cloneTree(original, scenes_->activeScene(), nullptr);
    // The pose is set before the copy comes to life, so its first callbacks already see the final
    // position and rotation.
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    Lifecycle::bringToLife(copy);
    return copy;
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    scenes_->dontDestroyOnLoad(object);
}

// A stack rather than a recursive walk with a copied list of children at every object: game code
// searches the whole level every frame (the chase camera looks up its player by tag). Each
// object's children are stacked, last first, as soon as it has been visited, so the order and
// what a visit that changes the hierarchy sees stay those of the recursive walk.
void Engine::forEachActiveObject(const std::function<bool(GameObject&)>& visit) const {
    std::vector<GameObject*> stack;
    for (Scene* scene : scenes_->loadedScenes()) {
        for (GameObject* root : scene->roots()) {
            stack.push_back(root);
            while (!stack.empty()) {
                GameObject& o = *stack.back();
                stack.pop_back();
                // The flag first: it sits in the object, liveness behind a pointer.
                if (!o.activeInHierarchy() || !o.alive()) {
                    continue;
                }
                if (!visit(o)) {
                    return;
                }
                // With children A and B, B is pushed first and A is popped first, so A's whole
                // subtree is visited before B. An inactive object never gets this far, which
                // leaves out everything below it.
                for (std::size_t i = o.childCount(); i-- > 0;) {
                    stack.push_back(o.child(i));
                }
            }
        }
    }
}

// A name with a slash is a path from a root: "Level/Door/Handle" looks for a root "Level" and then
// "Door/Handle" below it. When that root lacks the path, the search goes on to other roots of the
// same name.
GameObject* Engine::find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        forEachActiveObject([&](GameObject& o) {
            if (o.parent() == nullptr && o.name() == first) {
                GameObject* hit = o.findPath(rest);
                // findPath() also finds inactive objects, so the result has to be checked here.
                if (hit && hit->activeInHierarchy()) {
                    found = hit;
                }
            }
            return found == nullptr;
        });
        return found;
    }
    forEachActiveObject([&](GameObject& o) {
        if (o.name() == nameOrPath) {
            found = &o;
        }
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& o) {
        if (o.compareTag(tag)) {
            found = &o;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachActiveObject([&](GameObject& o) {
        if (o.compareTag(tag)) {
            out.push_back(&o);
        }
        return true;
    });
    return out;
}

// Stores only the address: the caller keeps the system alive until it is removed. Adding one twice
// has it called twice.
void Engine::addSystem(EngineSystem& system) {
    systems_.push_back(&system);
}

// Removes every entry for the system and does nothing if there is none.
void Engine::removeSystem(EngineSystem& system) {
    std::erase(systems_, &system);
}

} // namespace engine
