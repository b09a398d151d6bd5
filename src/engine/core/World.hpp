#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/Time.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The live world every behaviour and engine module works in: the clock, the input state, the
// loaded scenes and their objects, the engine systems, delayed calls and routines. The engine
// is one (see Engine.hpp for the frame that drives it); one per process, tests make a fresh one
// each.
class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    Time& time() { return time_; }
    Input& input() { return input_; }
    // Delayed calls and routines (behaviours reach these through their own methods).
    Scheduler& scheduler() { return scheduler_; }
    std::size_t pendingCallCount() const { return scheduler_.pendingCallCount(); }
    std::size_t runningRoutineCount() const { return scheduler_.runningRoutineCount(); }

    Scene& activeScene() { return *active_; }
    // Where persistent objects live: it survives every load.
    Scene& persistentScene() { return *persistent_; }
    // Persistent scene first, then the active one.
    std::vector<Scene*> loadedScenes() const;
    // Puts a built scene in the active one's place: the old scene's objects are disabled and
    // destroyed (their calls and routines die with them), then the new scene's objects wake.
    // Persistent objects are untouched. The old scene is handed back: its dead objects may still
    // be referenced until the frame ends.
    std::unique_ptr<Scene> replaceActiveScene(std::unique_ptr<Scene> scene);

    // A new live object at the root of the active scene.
    GameObject& createObject(std::string name);
    // Destroys at the end of this frame: until then the object lives on as before.
    void destroy(GameObject& object);
    // Destroys now: the object is dead at once (no more callbacks, handles empty); its memory
    // is freed at the end of the frame.
    void destroyImmediate(GameObject& object);
    // A copy of a template's whole subtree in the active scene, awake and enabled when this
    // returns.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation);
    // Moves an object's root to the persistent scene.
    void dontDestroyOnLoad(GameObject& object);

    // Searches over every loaded scene (persistent objects included), active objects only.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // Every live, active object of the loaded scenes, parents before children; the walk stops
    // when `visit` returns false.
    void forEachActiveObject(const std::function<bool(GameObject&)>& visit) const;
    // Every active and enabled component of class T, in the same order.
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        forEachActiveObject([&](GameObject& o) {
            for (const auto& c : o.components()) {
                if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled()) {
                    out.push_back(t);
                }
            }
            return true;
        });
        return out;
    }
    template <class T>
    T* findObjectOfType() const {
        T* found = nullptr;
        forEachActiveObject([&](GameObject& o) {
            if (!found) {
                found = o.getComponent<T>();
            }
            return found == nullptr;
        });
        return found;
    }

    void addSystem(EngineSystem& system);
    void removeSystem(EngineSystem& system);
    // The world's own instance of a system, made and added on first use and kept until the
    // world ends (after every scene). Physics, the UI event system and audio live here.
    template <class S>
    S& ensureSystem() {
        if (S* existing = system<S>()) {
            return *existing;
        }
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        ownedSystems_.push_back(std::move(owned));
        addSystem(ref);
        return ref;
    }
    // The first system, in the order added, that is an S. Physics, audio and the ground look-ups
    // ask many times a frame, so each type's answer is kept until a system comes or goes.
    template <class S>
    S* system() const {
        std::size_t slot = systemSlot<S>();
        if (slot >= systemLookups_.size()) {
            systemLookups_.resize(slot + 1);
        }
        SystemLookup& lookup = systemLookups_[slot];
        if (!lookup.done) {
            lookup = {true, nullptr};
            for (EngineSystem* s : systems_) {
                if (dynamic_cast<S*>(s)) {
                    lookup.found = s;
                    break;
                }
            }
        }
        return static_cast<S*>(lookup.found);
    }

protected:
    // The frame's own steps, for the engine that drives it.
    void runPendingStarts();
    // The behaviours that have the hook of their own (see FrameHook), in order of waking.
    void forEachBehaviour(FrameHook hook, void (*call)(Behaviour&));
    // Every system, in the order added; a system may add or remove systems meanwhile.
    void forEachSystem(void (*call)(EngineSystem&));
    void destroyPending();
    // Frees what died this frame.
    void sweepDead();
    // Ends every scene, routine and system, in an order that lets each still reach the world.
    void clear();

    Time time_;
    Input input_;
    Scheduler scheduler_{time_};

private:
    friend class Lifecycle;

    static std::size_t nextSystemSlot();
    template <class S>
    static std::size_t systemSlot() {
        static const std::size_t slot = nextSystemSlot();
        return slot;
    }
    struct SystemLookup {
        bool done = false;
        EngineSystem* found = nullptr;
    };

    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    mutable std::vector<SystemLookup> systemLookups_; // by systemSlot, until systems_ changes
    // Woken behaviours, one list per frame hook; dead ones leave at the end of a frame in which
    // something was destroyed.
    std::array<std::vector<Behaviour*>, frameHookCount> behaviours_;
    bool destroyedThisFrame_ = false;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
};

} // namespace engine
