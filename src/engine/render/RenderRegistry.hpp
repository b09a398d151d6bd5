#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;

// Whether `later` stands after `earlier` in a walk of the loaded scenes (persistent objects first,
// parents before children, children and components in order). Both must be on live objects of
// the loaded scenes.
bool walksAfter(const Component& later, const Component& earlier);

// The components of one kind that are enabled on active objects, in the order a walk of the
// scenes meets them, kept up as they are enabled and disabled, so a frame's drawing walks no
// scene. One enabled after every listed one (a patch laid at the end of the scene, the parts of
// a prefab just placed) joins at the end; any other, or a change of parent anywhere, has the
// list made again by one walk when it is next read.
template <class T>
class Listing {
public:
    void add(T& item) {
        checkParents();
        if (!stale_) {
            const T* last = lastListed();
            if (last && !walksAfter(item, *last)) {
                stale_ = true;
                return;
            }
            item.listSlot_ = items_.size();
            items_.push_back(&item);
        }
    }

    void remove(T& item) {
        if (!stale_ && item.listSlot_ < items_.size() && items_[item.listSlot_] == &item) {
            items_[item.listSlot_] = nullptr;
            ++holes_;
        }
    }

    // In walk order; disabled ones may remain until the next read after their object goes.
    const std::vector<T*>& items() {
        checkParents();
        if (stale_) {
            items_ = World::current().findObjectsOfType<T>();
            holes_ = 0;
            stale_ = false;
            renumber();
        } else if (holes_ > 0) {
            std::erase(items_, nullptr);
            holes_ = 0;
            renumber();
        }
        return items_;
    }

private:
    void checkParents() {
        if (parentChanges() != seenParents_) {
            seenParents_ = parentChanges();
            stale_ = true;
        }
    }
    const T* lastListed() const {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (*it) {
                return *it;
            }
        }
        return nullptr;
    }
    void renumber() {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            items_[i]->listSlot_ = i;
        }
    }

    std::vector<T*> items_;
    std::size_t holes_ = 0;
    bool stale_ = true;
    std::uint64_t seenParents_ = 0;
};

// The world's cameras, lights and mesh renderers, for the render list and Camera::main.
class RenderRegistry : public EngineSystem {
public:
    // The running world's, made on first use.
    static RenderRegistry& current();
    // The running world's if it has one yet.
    static RenderRegistry* find();

    Listing<MeshRenderer> renderers;
    Listing<Camera> cameras;
    Listing<Light> lights;
    // How many renderers each batch of the last render list drew, in the order they were made.
    std::vector<std::size_t> batchSizes;
};

} // namespace engine
