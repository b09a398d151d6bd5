/*
 * Copies a button's interactable state to its padlock at every late update, so code that opens or
 * locks the button need not tell the badge.
 */
#include "game/frontend/selection/LockBadge.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void LockBadge::reflect(engine::TypeBuilder<LockBadge>& t) {
    t.field("button", &LockBadge::button).field("padlock", &LockBadge::padlock);
}

void LockBadge::lateUpdate() {
    engine::ui::Button* b = button.get();
    engine::GameObject* lock = padlock.get();
    if (b && lock) {
        lock->setActive(!b->interactable);
    }
}

} // namespace game
