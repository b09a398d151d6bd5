/*
 * Binds three implement behaviours to their names in the type registry, with engine::Behaviour as
 * base, in the same way as registerFieldworkTypes does for the field ones.
 */
#include "game/level/fieldwork/ImplementTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/fieldwork/AttachChecker.hpp"
#include "game/level/fieldwork/CultvtrMove.hpp"
#include "game/level/fieldwork/detachChecker.hpp"

namespace game {

void registerImplementTypes() {
    engine::registerType<AttachChecker, engine::Behaviour>("AttachChecker");
    engine::registerType<detachChecker, engine::Behaviour>("detachChecker");
    engine::registerType<CultvtrMove, engine::Behaviour>("CultvtrMove");
}

} // namespace game
