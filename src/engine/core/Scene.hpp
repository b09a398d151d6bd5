#pragma once

#include "engine/core/GameObject.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A loaded scene: it owns its root objects (which own their children).
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new object, not yet live: the caller builds it and then brings it to life.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);

    std::vector<GameObject*> roots() const;
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t index) const {
        return index < roots_.size() ? roots_[index].get() : nullptr;
    }
    // The roots of that name, in no set order; empty when there are none.
    const std::vector<GameObject*>& rootsNamed(std::string_view name) const;
    // Every object of the scene, parents before children, in child order.
    void forEachObject(const std::function<void(GameObject&)>& visit) const;
    // The first component of class T in the scene, on hidden objects too.
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        forEachObject([&](GameObject& o) {
            if (!found) {
                found = o.getComponent<T>();
            }
        });
        return found;
    }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class World;

    std::unique_ptr<GameObject> releaseRoot(GameObject& root);
    void adoptRoot(std::unique_ptr<GameObject> root, std::size_t position = SIZE_MAX);
    void renameRoot(GameObject& root, std::string name);
    void listRoot(GameObject& root);
    void unlistRoot(GameObject& root);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // A level lays hundreds of roots (worked ground): paths are looked up through this.
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>>
        rootsByName_;
};

} // namespace engine
