/*
 * Enters removeBags in the type registry as a Behaviour under that string.
 */
#include "game/level/harvest/HarvestTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/harvest/removeBags.hpp"

namespace game {

void registerHarvestTypes() {
    engine::registerType<removeBags, engine::Behaviour>("removeBags");
}

} // namespace game
