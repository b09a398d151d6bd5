#include "game/level/harvest/HarvestTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/harvest/H_headMove.hpp"
#include "game/level/harvest/cameraSetterCorn.hpp"
#include "game/level/harvest/destroyChecker.hpp"
#include "game/level/harvest/harvesterChecker.hpp"
#include "game/level/harvest/reelerRotate.hpp"
#include "game/level/harvest/removeBags.hpp"

namespace game {

void registerHarvestTypes() {
    engine::registerType<removeBags, engine::Behaviour>("removeBags");
    engine::registerType<H_headMove, engine::Behaviour>("H_headMove");
    engine::registerType<reelerRotate, engine::Behaviour>("reelerRotate");
    engine::registerType<harvesterChecker, engine::Behaviour>("harvesterChecker");
    engine::registerType<destroyChecker, engine::Behaviour>("destroyChecker");
    engine::registerType<cameraSetterCorn, engine::Behaviour>("cameraSetterCorn");
}

} // namespace game
