/*
 * Gathers an object's behaviours by casting its components, and repeats that only when their
 * number differs from last time.
 */
#include "engine/physics/TriggerReceivers.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

const std::vector<Behaviour*>& TriggerReceivers::of(const GameObject& object) {
    const auto& components = object.components();
    // Only the count is compared, so each instance must keep to one object.
    if (components.size() != components_) {
        behaviours_.clear();
        for (const auto& c : components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                behaviours_.push_back(b);
            }
        }
        components_ = components.size();
    }
    return behaviours_;
}

} // namespace engine
