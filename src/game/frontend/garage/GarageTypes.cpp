/*
 * Registers the garage screen, its coin shop and its turntable under their class names, each
 * directly on the Behaviour base.
 */
#include "game/frontend/garage/GarageTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/frontend/garage/Turntable.hpp"
#include "game/frontend/garage/gameInapps.hpp"
#include "game/frontend/garage/tractorGarage.hpp"

namespace game {

void registerGarageTypes() {
    engine::registerType<tractorGarage, engine::Behaviour>("tractorGarage");
    engine::registerType<gameInapps, engine::Behaviour>("gameInapps");
    engine::registerType<Turntable, engine::Behaviour>("Turntable");
}

} // namespace game
