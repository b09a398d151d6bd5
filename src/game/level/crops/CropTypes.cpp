/*
 * Registers the four behaviours of the crop levels under their class names, each with
 * engine::Behaviour as its base; a new one in this group needs its own line here.
 */
#include "game/level/crops/CropTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/crops/CropManager.hpp"
#include "game/level/crops/blink.hpp"
#include "game/level/crops/ifcorn.hpp"
#include "game/level/crops/wheatandcorn.hpp"

namespace game {

void registerCropTypes() {
    engine::registerType<CropManager, engine::Behaviour>("CropManager");
    engine::registerType<wheatandcorn, engine::Behaviour>("wheatandcorn");
    engine::registerType<ifcorn, engine::Behaviour>("ifcorn");
    engine::registerType<blink, engine::Behaviour>("blink");
}

} // namespace game
