#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/storage/SettingsStore.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;
class Scene;
class SceneManager;

struct EngineConfig {
    std::filesystem::path assetDir;
    // The stored settings; an empty store in memory when none is given.
    std::unique_ptr<SettingsStore> settings;
};

// The engine: one per process (tests make a fresh one each). It owns the clock, input, scenes,
// assets, stored settings, delayed calls and routines, and runs the frame.
//
// Frame order (Engine::frame):
//   1. input: the input state takes this frame's edges; systems' onInput (UI events)
//   2. pending starts
//   3. fixed steps, as many as the accumulated scaled time holds (at most 20):
//      fixedUpdate of every behaviour, then systems' onFixedStep (physics, triggers)
//   4. pending starts again (behaviours activated during the fixed steps)
//   5. update
//   6. due delayed calls
//   7. due timed routines
//   8. lateUpdate
//   9. onRenderFrame (unscaled, once per rendered frame); systems' onFrameEnd
//  10. end of frame: destroys, then a requested scene load
// A behaviour's start runs before its first fixedUpdate or update, possibly long after the
// scene started (at its object's first activation). Callbacks that fail are logged and only
// that callback is abandoned.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Time& time() { return time_; }
    Input& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }
    Assets& assets() { return *assets_; }
    SettingsStore& settings() { return *settings_; }

    void frame(float unscaledDeltaTime);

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
    // The engine's own instance of a system, made and added on first use and kept until the
    // engine ends (after every scene). Physics, the UI event system and audio live here.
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
    template <class S>
    S* system() const {
        for (EngineSystem* s : systems_) {
            if (auto* t = dynamic_cast<S*>(s)) {
                return t;
            }
        }
        return nullptr;
    }

    // Delayed calls and routines (behaviours reach these through their own methods).
    Scheduler& scheduler() { return scheduler_; }
    std::size_t pendingCallCount() const { return scheduler_.pendingCallCount(); }
    std::size_t runningRoutineCount() const { return scheduler_.runningRoutineCount(); }

private:
    friend class Lifecycle;
    friend class SceneManager;

    void runPendingStarts();
    void forEachBehaviour(void (*call)(Behaviour&));
    void endOfFrame();

    Time time_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;

    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    Scheduler scheduler_{time_};
};

} // namespace engine
