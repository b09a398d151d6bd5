/*
 * Takes objects through awake, onEnable, onDisable and onDestroy, queues their start, and copies
 * or destroys whole subtrees. On each component awoken_ records that awake has been run and
 * enabledActive_ that onEnable is in force; on each object activeInHierarchy_ steers the walks.
 * Hooks are game code that may hide or destroy the very object being walked, so flags change
 * before a hook runs and are read again after it. Destroyed objects go to the World's graveyard_
 * instead of being freed on the spot, which keeps references further up the call stack valid.
 */
#include "engine/core/Lifecycle.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"

#include <unordered_map>

namespace engine {

void Lifecycle::reportFailure(Component& c, const char* what, const char* message) {
    const TypeInfo* type = TypeRegistry::global().typeOf(c);
    // The owner is asked for its name only while the component is alive. A failing awake of class
    // Door on object Gate reads "Door.awake on Gate failed: ...".
    std::string owner = c.alive() ? c.gameObject().name() : std::string("(destroyed)");
    log::error(std::string(type ? type->name : "component") + "." + what + " on " + owner +
               " failed: " + message);
}

void Lifecycle::awaken(Component& c) {
    // Set before the hook, so neither a throwing awake nor a nested wake leads to a second one.
    c.awoken_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        const TypeInfo* type = TypeRegistry::global().typeOf(c);
        // A class without type info is entered in every list. The list index doubles as the
        // FrameHook value, so behaviours_ must keep the order of that enum.
        std::uint8_t hooks = type ? type->frameHooks : allFrameHooks;
        auto& lists = World::current().behaviours_;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (hooks & frameHookBit(static_cast<FrameHook>(i))) {
                lists[i].push_back(b);
            }
        }
    }
    guarded(c, "awake", [&] { c.awake(); });
}

void Lifecycle::enable(Component& c) {
    // Set first: if onEnable hides the object, sleep finds the flag and gives the component its
    // matching onDisable.
    c.enabledActive_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
    // onEnable may have switched the component off again, hence the second look at enabledActive_.
    // startQueued_ keeps a component that is turned off and on before its start from being queued
    // twice.
    if (auto* b = dynamic_cast<Behaviour*>(&c);
        b && c.enabledActive_ && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        World::current().pendingStarts_.emplace_back(b);
    }
}

// Awake, then onEnable, component by component; an object destroyed during its own awake
// takes no further part.
void Lifecycle::wake(GameObject& object) {
    object.activeInHierarchy_ = true;
    // Loops by index because a hook may add components and reallocate the vector. Later additions
    // are reached too, and the flags keep those already handled from running twice.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.alive()) {
            continue;
        }
        if (!c.awoken_) {
            awaken(c);
            // awake may have destroyed or hidden this object; going on would enable components of
            // an object that is no longer active.
            if (!object.alive() || !object.activeInHierarchy_) {
                return;
            }
        }
        // A disabled component still gets its awake here; its onEnable comes through
        // enabledChanged once it is switched on.
        if (c.alive() && c.enabled_ && !c.enabledActive_) {
            enable(c);
            if (!object.alive() || !object.activeInHierarchy_) {
                return;
            }
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        // A child switched off by its own flag stays asleep together with everything below it.
        if (child.alive() && child.activeSelf_ && !child.activeInHierarchy_) {
            wake(child);
        }
        if (!object.alive() || !object.activeInHierarchy_) {
            return;
        }
    }
}

// Hiding stops the object's routines for good and disables its components. No trigger exit is
// reported for colliders that leave the world this way.
void Lifecycle::sleep(GameObject& object) {
    // Cleared before any onDisable runs, so a wake of this object still on the call stack stops at
    // its next check. awoken_ is left alone: showing the object again brings onEnable but no
    // second awake.
    object.activeInHierarchy_ = false;
    World::current().scheduler().stopRoutinesOf(object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.alive() && c.enabledActive_) {
            c.enabledActive_ = false;
            guarded(c, "onDisable", [&] { c.onDisable(); });
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.alive() && child.activeInHierarchy_) {
            sleep(child);
        }
    }
}

void Lifecycle::bringToLife(GameObject& root) {
    // The whole tree is marked live before any hook runs, because enabledChanged ignores objects
    // that are not live and an awake may reach into a part of the tree not yet woken.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.live_ = true;
        for (auto& c : o.children_) {
            mark(*c);
        }
    };
    mark(root);
    bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
    // activeInHierarchy_ is true on a fresh object, and wake passes over children that already
    // have it set. Without this reset no child would be woken.
    std::function<void(GameObject&)> clear = [&](GameObject& o) {
        o.activeInHierarchy_ = false;
        for (auto& c : o.children_) {
            clear(*c);
        }
    };
    clear(root);
    if (parentActive && root.activeSelf_) {
        wake(root);
    }
}

void Lifecycle::activeChanged(GameObject& object, bool nowActive) {
    if (nowActive) {
        wake(object);
    } else {
        sleep(object);
    }
}

void Lifecycle::componentAttached(Component& component) {
    GameObject& object = component.gameObject();
    if (!object.activeInHierarchy_) {
        return;
    }
    awaken(component);
    // Checks again whether the object is still active, since awake may have hidden or destroyed
    // it, and leaves a disabled component without onEnable.
    enabledChanged(component);
}

void Lifecycle::enabledChanged(Component& c) {
    GameObject& object = c.gameObject();
    if (!object.live_ || !object.activeInHierarchy_ || !c.alive()) {
        return;
    }
    // A component switched on before its awake is left to wake, which keeps awake ahead of
    // onEnable.
    if (c.enabled_ && !c.enabledActive_ && c.awoken_) {
        enable(c);
    } else if (!c.enabled_ && c.enabledActive_) {
        c.enabledActive_ = false;
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
}

// Children go first, so they are already dead when the parent's onDestroy runs, while the parent's
// own components are marked dead only after all of them had theirs. Components that were never
// awoken get no onDestroy.
void Lifecycle::destroyTree(GameObject& object) {
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        destroyTree(*object.children_[i]);
    }
    for (auto& c : object.components_) {
        if (c->alive() && c->awoken_) {
            guarded(*c, "onDestroy", [&] { c->onDestroy(); });
        }
    }
    World::current().scheduler().objectDestroyed(object);
    World::current().destroyedThisFrame_ = true;
    for (auto& c : object.components_) {
        c->markDead();
    }
    object.markDead();
}

void Lifecycle::destroyNow(GameObject& object) {
    if (!object.alive()) {
        return;
    }
    if (object.live_ && object.activeInHierarchy_) {
        sleep(object);
    }
    // An onDisable run by sleep may have destroyed this object already; a second pass must not
    // follow.
    if (!object.alive()) {
        return;
    }
    destroyTree(object);
    notePoseChange();

    // Takes ownership out of the parent or scene before the slot is erased, so the object outlives
    // its removal and callers still holding a reference to it can finish.
    std::unique_ptr<GameObject> owned;
    if (object.parent_) {
        auto& siblings = object.parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == &object) {
                owned = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else if (object.scene_) {
        owned = object.scene_->releaseRoot(object);
    }
    if (owned) {
        World::current().graveyard_.push_back(std::move(owned));
    }
}

namespace {

class CloneMap : public RefRemap {
public:
    // Anything outside the copied tree has no entry and comes back unchanged: a reference to a
    // child inside leads to the child's copy, one to an object elsewhere in the scene stays.
    EngineObject* map(EngineObject* original) const override {
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second;
    }
    std::unordered_map<EngineObject*, EngineObject*> copies;
};

void copyFields(const TypeInfo& type, Component& to, const Component& from) {
    // Each TypeInfo lists its own fields, so the base chain is followed to reach inherited ones.
    for (const TypeInfo* t = &type; t; t = t->base) {
        for (const auto& f : t->fields) {
            f.copy(to, from);
        }
    }
}

void remapFields(const TypeInfo& type, Component& c, const RefRemap& remap) {
    for (const TypeInfo* t = &type; t; t = t->base) {
        for (const auto& f : t->fields) {
            if (f.remap) {
                f.remap(c, remap);
            }
        }
    }
}

} // namespace

// Works in two passes. A component on the root may refer to a child that is copied later and has
// no map entry yet, so references are re-pointed only when the whole tree exists.
GameObject& Lifecycle::cloneTree(const GameObject& original, Scene& scene, GameObject* parent) {
    CloneMap map;
    std::vector<std::pair<Component*, const TypeInfo*>> copied;
    std::function<GameObject&(const GameObject&, GameObject*)> copy =
        [&](const GameObject& from, GameObject* under) -> GameObject& {
        GameObject& to = scene.createObject(from.name_, under);
        to.tag_ = from.tag_;
        to.activeSelf_ = from.activeSelf_;
        to.transform_->copyLocalPose(*from.transform_);
        map.copies[const_cast<GameObject*>(&from)] = &to;
        map.copies[from.transform_] = to.transform_;
        for (const auto& c : from.components_) {
            // The new object already has its Transform; its pose was copied above, and a second
            // one must not be added.
            if (c.get() == from.transform_ || !c->alive()) {
                continue;
            }
            const TypeInfo* type = TypeRegistry::global().typeOf(*c);
            // The component is left out of the copy but the rest goes on. References to it have no
            // map entry and keep pointing at the original.
            if (!type || !type->create) {
                log::error("Cannot copy a component of an unregistered class on " + from.name_);
                continue;
            }
            std::unique_ptr<Component> fresh = type->create();
            copyFields(*type, *fresh, *c);
            fresh->enabled_ = c->enabled_;
            fresh->gameObject_ = &to;
            map.copies[c.get()] = fresh.get();
            // The raw pointer stays good after the move below, as only the unique_ptr changes
            // place, not the component.
            copied.emplace_back(fresh.get(), type);
            to.components_.push_back(std::move(fresh));
        }
        for (const auto& child : from.children_) {
            if (child->alive()) {
                copy(*child, &to);
            }
        }
        return to;
    };
    GameObject& root = copy(original, parent);
    for (auto& [component, type] : copied) {
        remapFields(*type, *component, map);
    }
    return root;
}

// This and the following wrappers return normally even when the hook throws, so one failing
// behaviour does not break off the caller's loop.
void Lifecycle::start(Behaviour& b) {
    guarded(b, "start", [&] { b.start(); });
}
void Lifecycle::update(Behaviour& b) {
    guarded(b, "update", [&] { b.update(); });
}
void Lifecycle::fixedUpdate(Behaviour& b) {
    guarded(b, "fixedUpdate", [&] { b.fixedUpdate(); });
}
void Lifecycle::lateUpdate(Behaviour& b) {
    guarded(b, "lateUpdate", [&] { b.lateUpdate(); });
}
void Lifecycle::renderFrame(Behaviour& b) {
    guarded(b, "onRenderFrame", [&] { b.onRenderFrame(); });
}
void Lifecycle::triggerEnter(Behaviour& b, Collider& other) {
    guarded(b, "onTriggerEnter", [&] { b.onTriggerEnter(other); });
}
void Lifecycle::triggerStay(Behaviour& b, Collider& other) {
    guarded(b, "onTriggerStay", [&] { b.onTriggerStay(other); });
}
void Lifecycle::triggerExit(Behaviour& b, Collider& other) {
    guarded(b, "onTriggerExit", [&] { b.onTriggerExit(other); });
}

} // namespace engine
