/*
 * Keeps the object tree: each parent owns its children, a scene owns the roots, and parent_ and
 * scene_ only point back. activeSelf_ is the object's own switch, while activeInHierarchy_ caches
 * whether it and all its ancestors are on, so changes of either switch or parent must refresh the
 * subtree. For objects that are live, such changes go through Lifecycle; before that only the
 * flags are updated.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Tags.hpp"

namespace engine {

// The transform is made here as the first component. components_ owns it and transform_ is a
// shortcut to it, so it must stay in that list as long as the object lives.
GameObject::GameObject(std::string name, Scene* scene)
    : scene_(scene), name_(std::move(name)), tag_(tags::untagged) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// Children end first, then components, while the names still stand.
GameObject::~GameObject() {
    children_.clear();
    components_.clear();
}

// A root is renamed through its scene, a child directly.
void GameObject::setName(std::string name) {
    if (!parent_ && scene_) {
        scene_->renameRoot(*this, std::move(name));
    } else {
        name_ = std::move(name);
    }
}

// An unknown tag is logged and the old one kept.
void GameObject::setTag(std::string_view tag) {
    if (!tags::isKnown(tag)) {
        log::error("Tag: " + std::string(tag) + " is not defined.");
        return;
    }
    tag_ = tag;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Under an inactive parent the subtree is already inactive, so only the switch is recorded; it
    // counts once the parent becomes active.
    if (!parentActive) {
        return;
    }
    if (!live_) {
        refreshActiveInHierarchy(parentActive);
        return;
    }
    Lifecycle::activeChanged(*this, active);
}

// Updates the cached flags from this object down without going through Lifecycle.
void GameObject::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& child : children_) {
        child->refreshActiveInHierarchy(activeInHierarchy_);
    }
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) {
        o = o->parent_;
    }
    return *o;
}

// An index past the end gives null.
GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        out.push_back(c.get());
    }
    return out;
}

// Looks at direct children only, inactive ones included, and returns the first live match.
GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->alive() && c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Takes one name per level: "Arm/Hand" finds the child "Arm", then its child "Hand". A missing
// step gives null, an empty path the object itself.
GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* o = this;
    while (o && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        o = o->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) {
        return;
    }
    // Walks up from the new parent; meeting this object there would close a loop and cut the
    // subtree off from every root.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            log::error("Cannot parent " + name_ + " under its own descendant.");
            return;
        }
    }
    // The world pose has to be read before the parent changes, since it depends on the old one.
    Vec3 worldPosition = transform_->position();
    Quat worldRotation = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();
    Vec3 worldEuler = transform_->eulerAngles();

    // Holds ownership during the move. Without it, erasing the entry from the old parent's list
    // would destroy the object.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == this) {
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else {
        self = scene_->releaseRoot(*this);
    }
    bool wasActive = activeInHierarchy_;
    parent_ = parent;
    transform_->parentChanged();
    if (parent) {
        parent->children_.push_back(std::move(self));
        // The whole subtree moves to the new parent's scene, so every scene_ pointer in it has to
        // follow.
        if (parent->scene_ != scene_) {
            Scene* target = parent->scene_;
            std::function<void(GameObject&)> move = [&](GameObject& o) {
                o.scene_ = target;
                for (auto& c : o.children_) {
                    move(*c);
                }
            };
            move(*this);
        }
    } else {
        scene_->adoptRoot(std::move(self));
    }

    // Otherwise the local values stay as they were and the object moves with its new parent.
    if (keepWorldPose) {
        if (parent) {
            transform_->setRotation(worldRotation);
            transform_->setPosition(worldPosition);
            Vec3 ps = parent->transform().lossyScale();
            // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. An axis on which
            // the parent's scale is zero gets 0 instead of a division by zero.
            transform_->setLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0,
                                       ps.y != 0 ? worldScale.y / ps.y : 0,
                                       ps.z != 0 ? worldScale.z / ps.z : 0});
        } else {
            transform_->setLocalEulerAngles(worldEuler);
            transform_->setLocalPosition(worldPosition);
            transform_->setLocalScale(worldScale);
        }
    }

    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    bool nowActive = parentActive && activeSelf_;
    // Lifecycle is told only when a live object's effective state really changes; moving between
    // two active parents just refreshes the flags.
    if (!live_ || nowActive == wasActive) {
        refreshActiveInHierarchy(parentActive);
    } else {
        Lifecycle::activeChanged(*this, nowActive);
    }
}

// Takes ownership. The back pointer is set before Lifecycle hears of the component, which happens
// here only if the object is already live.
void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (live_) {
        Lifecycle::componentAttached(ref);
    }
}

// Starts with this object's own components and climbs to the root.
void GameObject::sendMessageUpwards(std::string_view method) {
    for (GameObject* o = this; o; o = o->parent_) {
        // A receiver may destroy or add components; walk a snapshot of live handles.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : o->components_) {
            receivers.emplace_back(c.get());
        }
        for (auto& r : receivers) {
            // Empty when an earlier receiver destroyed this component.
            if (Component* c = r.get()) {
                Lifecycle::guarded(*c, method.data(), [&] { invokeByName(*c, method); });
            }
        }
        // If a receiver destroyed the object, the message stops here and does not reach its
        // ancestors.
        if (!o->alive()) {
            return;
        }
    }
}

} // namespace engine
