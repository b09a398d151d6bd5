/*
 * Walks the loaded scenes depth first from their roots, stopping at dead or inactive objects.
 */
#include "engine/render/ActiveObjects.hpp"

#include "engine/core/Engine.hpp"
#include "engine/scene/SceneManager.hpp"

namespace engine {
namespace {

void walk(GameObject& o, const std::function<void(GameObject&)>& visit) {
    if (!o.alive() || !o.activeInHierarchy()) {
        return;
    }
    visit(o);
    // The count is read again each turn, so a child appended by visit is reached in the same walk.
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        walk(*o.child(i), visit);
    }
}

} // namespace

void visitActiveObjects(const std::function<void(GameObject&)>& visit) {
    for (Scene* scene : Engine::current().scenes().loadedScenes()) {
        for (GameObject* root : scene->roots()) {
            walk(*root, visit);
        }
    }
}

} // namespace engine
