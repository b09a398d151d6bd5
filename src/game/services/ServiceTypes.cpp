/*
 * Registers the service facade by name as an engine::Behaviour.
 */
#include "game/services/ServiceTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/services/ZervaSdk.hpp"

namespace game {

void registerServiceTypes() {
    engine::registerType<ZervaSdk, engine::Behaviour>("ZervaSdk");
}

} // namespace game
