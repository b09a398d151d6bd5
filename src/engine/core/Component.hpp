#pragma once

#include "engine/core/Ref.hpp"

namespace engine {

class GameObject;
class Transform;

// Anything attached to a GameObject. The engine drives the lifecycle hooks:
// awake once at the object's first activation, onEnable at every activation while enabled,
// onDisable when hidden or disabled, onDestroy once when destroyed (only if it woke).
class Component : public EngineObject {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledActive_ = false; // onEnable ran and onDisable has not yet
};

} // namespace engine
