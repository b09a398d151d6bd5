#include "engine/render/RenderRegistry.hpp"

#include <algorithm>

namespace engine {

namespace {

// Of two different objects in the same list (children or roots), the one met first from the
// back is the later: new objects join at the end, so the search is short where it matters.
template <class List, class Get>
bool laterIn(const List& list, std::size_t count, Get get, const GameObject& a,
             const GameObject& b) {
    for (std::size_t i = count; i-- > 0;) {
        const GameObject* o = get(list, i);
        if (o == &a) {
            return true;
        }
        if (o == &b) {
            return false;
        }
    }
    return false;
}

} // namespace

bool walksAfter(const Component& later, const Component& earlier) {
    const GameObject& a = later.gameObject();
    const GameObject& b = earlier.gameObject();
    if (&a == &b) {
        const auto& components = a.components();
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            if (it->get() == &later) {
                return true;
            }
            if (it->get() == &earlier) {
                return false;
            }
        }
        return false;
    }
    std::vector<const GameObject*> line; // b and its ancestors
    for (const GameObject* o = &b; o; o = o->parent()) {
        line.push_back(o);
    }
    const GameObject* below = nullptr; // a's ancestor (or a) just under o
    for (const GameObject* o = &a; o; below = o, o = o->parent()) {
        auto met = std::find(line.begin(), line.end(), o);
        if (met == line.end()) {
            continue;
        }
        if (met == line.begin()) {
            return true; // a is below b
        }
        if (!below) {
            return false; // a is above b
        }
        return laterIn(
            *o, o->childCount(), [](const GameObject& p, std::size_t i) { return p.child(i); },
            *below, **(met - 1));
    }
    const GameObject& rootA = *below;
    const GameObject& rootB = *line.back();
    std::vector<Scene*> scenes = World::current().loadedScenes();
    auto sceneA = std::find(scenes.begin(), scenes.end(), rootA.scene());
    auto sceneB = std::find(scenes.begin(), scenes.end(), rootB.scene());
    if (sceneA == scenes.end() || sceneB == scenes.end()) {
        return false;
    }
    if (sceneA != sceneB) {
        return sceneA > sceneB;
    }
    const Scene& scene = **sceneA;
    return laterIn(
        scene, scene.rootCount(), [](const Scene& s, std::size_t i) { return s.root(i); }, rootA,
        rootB);
}

RenderRegistry& RenderRegistry::current() {
    return World::current().ensureSystem<RenderRegistry>();
}

RenderRegistry* RenderRegistry::find() {
    return World::exists() ? World::current().system<RenderRegistry>() : nullptr;
}

} // namespace engine
