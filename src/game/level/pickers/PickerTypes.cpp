/*
 * Adds the picker manager and the behaviour of the single picker to the type registry, each under
 * its class name.
 */
#include "game/level/pickers/PickerTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/pickers/PickerManager.hpp"
#include "game/level/pickers/farmerPickSetter.hpp"

namespace game {

void registerPickerTypes() {
    engine::registerType<PickerManager, engine::Behaviour>("PickerManager");
    engine::registerType<farmerPickSetter, engine::Behaviour>("farmerPickSetter");
}

} // namespace game
