/*
 * Enters the six arrow guides in the type registry as Behaviours, each under the name its own
 * className holds; a further guide needs a className and a call in registerGuideTypes.
 */
#include "game/level/guides/GuideTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/guides/ArrowGuides.hpp"

#include <string>

namespace game {

namespace {

template <class Guide>
void registerGuide() {
    engine::registerType<Guide, engine::Behaviour>(std::string(Guide::className));
}

} // namespace

void registerGuideTypes() {
    registerGuide<ArrowGuide>();
    registerGuide<harvestArrowGuide>();
    registerGuide<horseArrowGuide>();
    registerGuide<LoadWheatGuide>();
    registerGuide<sellwheatGuide>();
    registerGuide<patrolArrowGuide>();
}

} // namespace game
