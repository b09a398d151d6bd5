#include "engine/core/Scene.hpp"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name), this);
    GameObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        object->scene_ = parent->scene_;
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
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
    auto owned = std::move(*it);
    roots_.erase(it);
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
    if (position >= roots_.size()) {
        roots_.push_back(std::move(root));
    } else {
        roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(position), std::move(root));
    }
}

} // namespace engine
