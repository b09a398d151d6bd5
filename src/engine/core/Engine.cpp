#include "engine/core/Engine.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/storage/SettingsStore.hpp"

#include <algorithm>

namespace engine {
namespace {
Engine* currentEngine = nullptr;

// Fixed steps have a float length: the comparison forgives its rounding, so that twenty of them
// fill the longest frame.
constexpr double fixedSlack = 1e-6;
} // namespace

Engine::Engine(EngineConfig config)
    : input_(std::make_unique<Input>()), assets_(std::make_unique<Assets>(config.assetDir)),
      settings_(config.settings ? std::move(config.settings) : SettingsStore::openInMemory()) {
    if (currentEngine) {
        log::error("A second engine was made while one exists; the newest one is current.");
    }
    currentEngine = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    scheduler_.clear();
    pendingStarts_.clear();
    pendingDestroys_.clear();
    scenes_.reset();
    graveyard_.clear();
    systems_.clear();
    ownedSystems_.clear();
    if (currentEngine == this) {
        currentEngine = nullptr;
    }
}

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
    ++time_.frameCount_;
    float dt = std::clamp(unscaledDeltaTime, 0.0f, Time::maximumDeltaTime);
    time_.unscaledDeltaTime_ = dt;
    time_.deltaTime_ = dt * time_.timeScale_;
    time_.unscaledTime_ += dt;
    time_.time_ += time_.deltaTime_;

    input_->beginFrame();
    for (EngineSystem* s : std::vector(systems_)) {
        s->onInput();
    }

    runPendingStarts();

    // Fixed steps accumulate scaled time, so physics stands still under the paused scale.
    time_.fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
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
    if (steps == Time::maxFixedStepsPerFrame) {
        time_.fixedAccumulator_ = std::min(time_.fixedAccumulator_, double(Time::fixedDeltaTime));
    }

    runPendingStarts();
    forEachBehaviour(&Lifecycle::update);
    scheduler_.runDueCalls();
    scheduler_.runDueRoutines();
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
        Behaviour* b = pendingStarts_[i].get();
        if (!b) {
            continue;
        }
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) {
            continue;
        }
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
        if (b->alive() && b->started_ && b->enabledActive_) {
            call(*b);
        }
    }
}

void Engine::endOfFrame() {
    for (auto& ref : std::exchange(pendingDestroys_, {})) {
        if (GameObject* o = ref.get()) {
            Lifecycle::destroyNow(*o);
        }
    }
    scenes_->endOfFrame();
    std::erase_if(behaviours_, [](Behaviour* b) { return !b->alive(); });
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
    Scene& scene = parent ? *parent->scene() : scenes_->activeScene();
    GameObject& copy = Lifecycle::cloneTree(original, scene, parent);
    Lifecycle::bringToLife(copy);
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, const Vec3& position,
                                const Quat& rotation) {
    GameObject& copy = Lifecycle::cloneTree(original, scenes_->activeScene(), nullptr);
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
                for (std::size_t i = o.childCount(); i-- > 0;) {
                    stack.push_back(o.child(i));
                }
            }
        }
    }
}

GameObject* Engine::find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        forEachActiveObject([&](GameObject& o) {
            if (o.parent() == nullptr && o.name() == first) {
                GameObject* hit = o.findPath(rest);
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

void Engine::addSystem(EngineSystem& system) {
    systems_.push_back(&system);
}

void Engine::removeSystem(EngineSystem& system) {
    std::erase(systems_, &system);
}

} // namespace engine
