/*
 * Keeps a scene's objects as a tree of ownership: roots_ owns the roots and each parent its
 * children. rootsByName_ holds plain pointers to the same roots, so creating, releasing, adopting
 * or renaming a root must update it as well. releaseRoot and adoptRoot hand a whole subtree out of
 * one scene and into another.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name), this);
    GameObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        // The parent's scene wins over this one, so the new child stays in the same scene as its
        // parent.
        object->scene_ = parent->scene_;
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
        listRoot(ref);
    }
    return ref;
}

// The reference points into the index: creating or renaming roots can change the list, and
// unlisting its last root destroys it.
const std::vector<GameObject*>& Scene::rootsNamed(std::string_view name) const {
    static const std::vector<GameObject*> none;
    auto it = rootsByName_.find(name);
    return it == rootsByName_.end() ? none : it->second;
}

void Scene::listRoot(GameObject& root) {
    auto it = rootsByName_.find(std::string_view(root.name()));
    if (it == rootsByName_.end()) {
        it = rootsByName_.emplace(root.name(), std::vector<GameObject*>{}).first;
    }
    it->second.push_back(&root);
}

void Scene::unlistRoot(GameObject& root) {
    auto it = rootsByName_.find(std::string_view(root.name()));
    if (it == rootsByName_.end()) {
        return;
    }
    std::erase(it->second, &root);
    if (it->second.empty()) {
        rootsByName_.erase(it);
    }
}

void Scene::renameRoot(GameObject& root, std::string name) {
    // Must run before the name changes, because the old name is the key under which the root is
    // listed.
    unlistRoot(root);
    root.name_ = std::move(name);
    listRoot(root);
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) {
        out.push_back(r.get());
    }
    return out;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (GameObject* c : o.children()) {
            walk(*c);
        }
    };
    // roots() returns a copy, so visit may create roots without upsetting this loop; those are not
    // visited.
    for (GameObject* r : roots()) {
        walk(*r);
    }
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& root) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) {
        return nullptr;
    }
    // Taken out before the erase, which would otherwise destroy the object.
    auto owned = std::move(*it);
    roots_.erase(it);
    unlistRoot(root);
    return owned;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> root, std::size_t position) {
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        o.scene_ = this;
        for (GameObject* c : o.children()) {
            move(*c);
        }
    };
    move(*root);
    root->parent_ = nullptr;
    root->transform().parentChanged();
    // Listed while root still owns the object; the moves below leave it null.
    listRoot(*root);
    if (position >= roots_.size()) {
        roots_.push_back(std::move(root));
    } else {
        roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(position), std::move(root));
    }
}

} // namespace engine
