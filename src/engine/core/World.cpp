#include "engine/core/World.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Prefetch.hpp"

#include <atomic>
#include <utility>

namespace engine {
namespace {
World* currentWorld = nullptr;
} // namespace

World::World()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      active_(std::make_unique<Scene>("", -1)) {
    if (currentWorld) {
        log::error("A second engine was made while one exists; the newest one is current.");
    }
    currentWorld = this;
}

World::~World() {
    clear();
    if (currentWorld == this) {
        currentWorld = nullptr;
    }
}

void World::clear() {
    scheduler_.clear();
    pendingStarts_.clear();
    pendingDestroys_.clear();
    active_.reset();
    persistent_.reset();
    graveyard_.clear();
    systems_.clear();
    systemLookups_.clear();
    ownedSystems_.clear();
}

World& World::current() {
    if (!currentWorld) {
        throw MissingReferenceError("no engine is running");
    }
    return *currentWorld;
}

bool World::exists() {
    return currentWorld != nullptr;
}

std::vector<Scene*> World::loadedScenes() const {
    return {persistent_.get(), active_.get()};
}

std::unique_ptr<Scene> World::replaceActiveScene(std::unique_ptr<Scene> scene) {
    forEachSystem([](EngineSystem& s) { s.onSceneUnloading(); });
    for (GameObject* root : active_->roots()) {
        Lifecycle::destroyNow(*root);
    }
    std::unique_ptr<Scene> old = std::exchange(active_, std::move(scene));
    for (GameObject* root : active_->roots()) {
        if (root->alive() && !root->live()) {
            Lifecycle::bringToLife(*root);
        }
    }
    forEachSystem([](EngineSystem& s) { s.onSceneLoaded(); });
    return old;
}

void World::runPendingStarts() {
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

void World::forEachBehaviour(FrameHook hook, void (*call)(Behaviour&)) {
    // Behaviours woken during this pass wait for their start; index by the size at the start.
    const std::vector<Behaviour*>& listed = behaviours_[static_cast<std::size_t>(hook)];
    std::size_t count = listed.size();
    // With many behaviours their memory no longer fits in the cache. Each step asks for what a
    // later one reads: a behaviour, then its object, then its transform (most hooks move or read
    // it), each once the pointer to it has arrived.
    constexpr std::size_t ahead = 12;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * ahead < count) {
            prefetch(listed[i + 3 * ahead], sizeof(Behaviour));
        }
        if (const Behaviour* later = i + 2 * ahead < count ? listed[i + 2 * ahead] : nullptr;
            later && later->alive()) {
            const GameObject& o = *later->gameObject_;
            prefetch(&o.parent_, sizeof(o.parent_) + sizeof(o.transform_) + sizeof(o.children_));
        }
        if (const Behaviour* later = i + ahead < count ? listed[i + ahead] : nullptr;
            later && later->alive()) {
            // All but the matrix at its end, which hooks seldom read.
            prefetch(later->gameObject_->transform_, sizeof(Transform) - sizeof(glm::mat4));
        }
        Behaviour* b = listed[i];
        if (b->alive() && b->started_ && b->enabledActive_) {
            call(*b);
        }
    }
}

void World::forEachSystem(void (*call)(EngineSystem&)) {
    for (EngineSystem* s : std::vector(systems_)) {
        call(*s);
    }
}

void World::destroyPending() {
    for (auto& ref : std::exchange(pendingDestroys_, {})) {
        if (GameObject* o = ref.get()) {
            Lifecycle::destroyNow(*o);
        }
    }
}

void World::sweepDead() {
    if (std::exchange(destroyedThisFrame_, false)) {
        for (auto& listed : behaviours_) {
            std::erase_if(listed, [](Behaviour* b) { return !b->alive(); });
        }
    }
    graveyard_.clear();
}

GameObject& World::createObject(std::string name) {
    GameObject& object = active_->createObject(std::move(name));
    Lifecycle::bringToLife(object);
    return object;
}

void World::destroy(GameObject& object) {
    if (!object.alive()) {
        return;
    }
    pendingDestroys_.emplace_back(object);
}

void World::destroyImmediate(GameObject& object) {
    Lifecycle::destroyNow(object);
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
    Scene& scene = parent ? *parent->scene() : *active_;
    GameObject& copy = Lifecycle::cloneTree(original, scene, parent);
    Lifecycle::bringToLife(copy);
    return copy;
}

GameObject& World::instantiate(const GameObject& original, const Vec3& position,
                               const Quat& rotation) {
    GameObject& copy = Lifecycle::cloneTree(original, *active_, nullptr);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    Lifecycle::bringToLife(copy);
    return copy;
}

void World::dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.root();
    if (root.scene() == persistent_.get() || !root.scene()) {
        return;
    }
    if (auto owned = root.scene()->releaseRoot(root)) {
        persistent_->adoptRoot(std::move(owned));
    }
}

// A stack rather than a recursive walk with a copied list of children at every object: game code
// searches the whole level every frame (the chase camera looks up its player by tag). Each
// object's children are stacked, last first, as soon as it has been visited, so the order and
// what a visit that changes the hierarchy sees stay those of the recursive walk.
void World::forEachActiveObject(const std::function<bool(GameObject&)>& visit) const {
    std::vector<GameObject*> stack;
    for (Scene* scene : loadedScenes()) {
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

// A path names a root first, so only the roots of that name are looked at. Where a scene has
// several, the first in the scene's order that holds the rest of the path wins.
GameObject* World::find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        auto below = [&](const GameObject& root) -> GameObject* {
            if (!root.activeInHierarchy() || !root.alive() || root.name() != first) {
                return nullptr;
            }
            GameObject* hit = root.findPath(rest);
            return hit && hit->activeInHierarchy() ? hit : nullptr;
        };
        for (Scene* scene : loadedScenes()) {
            const std::vector<GameObject*>& named = scene->rootsNamed(first);
            if (named.size() == 1) {
                if (GameObject* hit = below(*named.front())) {
                    return hit;
                }
                continue;
            }
            if (named.empty()) {
                continue;
            }
            for (const auto& root : scene->roots_) {
                if (GameObject* hit = below(*root)) {
                    return hit;
                }
            }
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& o) {
        if (o.name() == nameOrPath) {
            found = &o;
        }
        return found == nullptr;
    });
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& o) {
        if (o.compareTag(tag)) {
            found = &o;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachActiveObject([&](GameObject& o) {
        if (o.compareTag(tag)) {
            out.push_back(&o);
        }
        return true;
    });
    return out;
}

std::size_t World::nextSystemSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void World::addSystem(EngineSystem& system) {
    systems_.push_back(&system);
    systemLookups_.clear();
}

void World::removeSystem(EngineSystem& system) {
    std::erase(systems_, &system);
    systemLookups_.clear();
}

} // namespace engine
