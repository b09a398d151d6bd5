/*
 * Registers the behaviours of the three selection screens and the lock badge, each under its class
 * name with engine::Behaviour as its base. The name strings are separate literals, so renaming a
 * class does not change them.
 */
#include "game/frontend/selection/SelectionTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/frontend/selection/LevelSelection.hpp"
#include "game/frontend/selection/LockBadge.hpp"
#include "game/frontend/selection/controlSelection.hpp"
#include "game/frontend/selection/cropSelection.hpp"

namespace game {

void registerSelectionTypes() {
    engine::registerType<cropSelection, engine::Behaviour>("cropSelection");
    engine::registerType<LevelSelection, engine::Behaviour>("LevelSelection");
    engine::registerType<controlSelection, engine::Behaviour>("controlSelection");
    engine::registerType<LockBadge, engine::Behaviour>("LockBadge");
}

} // namespace game
