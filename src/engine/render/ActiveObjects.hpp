#pragma once

#include "engine/core/GameObject.hpp"

#include <functional>

namespace engine {

// Every live, active object of the loaded scenes (persistent ones first), parents before
// children; hidden subtrees are skipped whole.
void visitActiveObjects(const std::function<void(GameObject&)>& visit);

// Every active and enabled component of class T, in the same order.
template <class T, class F>
void visitActive(F&& visit) {
    visitActiveObjects([&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled()) {
                visit(*t);
            }
        }
    });
}

} // namespace engine
