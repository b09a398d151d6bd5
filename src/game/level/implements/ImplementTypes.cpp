/*
 * Pairs the four implement behaviours with the strings they are registered under, each with
 * engine::Behaviour as its base. The strings repeat the class spellings exactly, down to the
 * lower-case start of detachChecker.
 */
#include "game/level/implements/ImplementTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/implements/AttachChecker.hpp"
#include "game/level/implements/CultivatorSoilSpray.hpp"
#include "game/level/implements/CultvtrMove.hpp"
#include "game/level/implements/detachChecker.hpp"

namespace game {

void registerImplementTypes() {
    engine::registerType<AttachChecker, engine::Behaviour>("AttachChecker");
    engine::registerType<detachChecker, engine::Behaviour>("detachChecker");
    engine::registerType<CultvtrMove, engine::Behaviour>("CultvtrMove");
    engine::registerType<CultivatorSoilSpray, engine::Behaviour>("CultivatorSoilSpray");
}

} // namespace game
