/*
 * Counts a crop patch as cut when the harvester enters it with the header down, then hides the
 * patch. The count is shared through LandChecker, and the flag comes from H_headMove.
 */
#include "game/level/harvest/harvesterChecker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/harvest/H_headMove.hpp"
#include "game/level/shared/Tags.hpp"

namespace game {

void harvesterChecker::reflect(engine::TypeBuilder<harvesterChecker>&) {}

void harvesterChecker::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(tags::harvester) || !H_headMove::isharvestDown ||
        LandChecker::harvestCount >= fullCount) {
        return;
    }
    LandChecker::harvestCount = LandChecker::harvestCount + 1;
    // The guard above stops the count at 100, so this matches on the step from 99 to 100.
    if (LandChecker::harvestCount == fullCount) {
        gameObject().sendMessageUpwards("noWheat");
    }
    gameObject().setActive(false);
}

} // namespace game
