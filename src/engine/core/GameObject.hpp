#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
struct TypeInfo;

// An object of a scene: name, tag, own active flag, a Transform and components, ordered children.
// Its scene owns it; everything else holds it through Ref<GameObject>.
class GameObject : public EngineObject {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    // Unknown tags are refused with an error in the log; the tag stays as it was.
    void setTag(std::string_view tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    GameObject* parent() const { return parent_; }
    GameObject& root();
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    std::vector<GameObject*> children() const;
    // A direct child by name (active or not).
    GameObject* findChild(std::string_view name) const;
    // A descendant by a path of child names, "A/B/C" (active or not).
    GameObject* findPath(std::string_view path) const;
    std::string path() const;
    // Moves under a new parent (nullptr: a root of its scene), keeping the world pose by default.
    void setParent(GameObject* parent, bool keepWorldPose = true);

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> component) {
        Component& ref = *component;
        attach(std::move(component));
        return ref;
    }

    // Components of this object only; a base class finds its subclasses.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) {
                out.push_back(t);
            }
        }
        return out;
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = getComponent<T>()) {
            return own;
        }
        for (const auto& c : children_) {
            if (T* found = c->getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Runs the no-argument method of that name on every behaviour of this object and each of its
    // ancestors (disabled ones included). No receiver is no error.
    void sendMessageUpwards(std::string_view method);

    // True once the engine has brought the object to life (scene load or instantiate finished).
    bool live() const { return live_; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class World;

    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy(bool parentActive);

    // What the frame reads of every moved object sits together at the front.
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

} // namespace engine
