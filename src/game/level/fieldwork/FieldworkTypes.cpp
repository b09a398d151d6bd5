#include "game/level/fieldwork/FieldworkTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/fieldwork/CropManager.hpp"
#include "game/level/fieldwork/blink.hpp"
#include "game/level/fieldwork/ifcorn.hpp"
#include "game/level/fieldwork/wheatandcorn.hpp"

namespace game {

void registerFieldworkTypes() {
    engine::registerType<CropManager, engine::Behaviour>("CropManager");
    engine::registerType<wheatandcorn, engine::Behaviour>("wheatandcorn");
    engine::registerType<ifcorn, engine::Behaviour>("ifcorn");
    engine::registerType<blink, engine::Behaviour>("blink");
}

} // namespace game
