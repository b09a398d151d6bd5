/*
 * Binds the seven field-work behaviours to their names in the type registry, each with
 * engine::Behaviour as its base. The strings repeat the class names exactly, mixed capitals
 * included.
 */
#include "game/level/fieldwork/FieldworkTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/fieldwork/CultTextChange.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/fieldwork/instCFields.hpp"
#include "game/level/fieldwork/seedEffect.hpp"
#include "game/level/fieldwork/sprayEffect.hpp"
#include "game/level/fieldwork/waterEffect.hpp"
#include "game/level/fieldwork/waterSprayTexChange.hpp"

namespace game {

// A new behaviour of this group needs both its include above and a line here, because each
// registration is written out by hand.
void registerFieldworkTypes() {
    engine::registerType<LandChecker, engine::Behaviour>("LandChecker");
    engine::registerType<instCFields, engine::Behaviour>("instCFields");
    engine::registerType<CultTextChange, engine::Behaviour>("CultTextChange");
    engine::registerType<waterSprayTexChange, engine::Behaviour>("waterSprayTexChange");
    engine::registerType<seedEffect, engine::Behaviour>("seedEffect");
    engine::registerType<sprayEffect, engine::Behaviour>("sprayEffect");
    engine::registerType<waterEffect, engine::Behaviour>("waterEffect");
}

} // namespace game
