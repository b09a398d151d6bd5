#pragma once

#include <memory>

namespace engine {

class Behaviour;
class Collider;
class Component;
class GameObject;
class Scene;

// The engine's side of the object lifecycle: activation walks, destruction, template copies and
// the guarded calls into behaviours. Game code never calls this directly.
class Lifecycle {
public:
    // Marks a built subtree live and wakes its active objects: awake, then onEnable, per
    // component; starts are queued for the next start phase.
    static void bringToLife(GameObject& root);
    static void activeChanged(GameObject& object, bool nowActive);
    static void componentAttached(Component& component);
    static void enabledChanged(Component& component);
    static void destroyNow(GameObject& object);

    // A copy of a subtree, not yet live, with references into the original re-pointed at the copy.
    static GameObject& cloneTree(const GameObject& original, Scene& scene, GameObject* parent);

    static void start(Behaviour& b);
    static void update(Behaviour& b);
    static void fixedUpdate(Behaviour& b);
    static void lateUpdate(Behaviour& b);
    static void renderFrame(Behaviour& b);
    static void triggerEnter(Behaviour& b, Collider& other);
    static void triggerStay(Behaviour& b, Collider& other);
    static void triggerExit(Behaviour& b, Collider& other);

    // Runs f; anything it throws is logged with the component's class and `what`, then dropped.
    template <class F>
    static void guarded(Component& c, const char* what, F&& f);
    static void reportFailure(Component& c, const char* what, const char* message);

private:
    static void awaken(Component& c);
    static void enable(Component& c);
    static void wake(GameObject& object);
    static void sleep(GameObject& object);
    static void destroyTree(GameObject& object);
};

} // namespace engine

#include "engine/core/Log.hpp"

namespace engine {

template <class F>
void Lifecycle::guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (...) {
        reportFailure(c, what, log::caughtMessage().c_str());
    }
}

} // namespace engine
