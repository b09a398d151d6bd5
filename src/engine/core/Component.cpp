/*
 * Gives access to the owner's transform and keeps the enabled flag, storing a changed value before
 * Lifecycle hears of it and ignoring an unchanged one.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Lifecycle::enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && gameObject_->activeInHierarchy();
}

} // namespace engine
