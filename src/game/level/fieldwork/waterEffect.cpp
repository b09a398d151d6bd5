/*
 * Switches two separate things: the water laid on the field, through LandEffect::showLand, and the
 * pour into the tank, which is hidden after a delay.
 */
#include "game/level/fieldwork/waterEffect.hpp"

#include "game/level/shared/SceneObjects.hpp"

#include <string>

namespace game {

void waterEffect::reflect(engine::TypeBuilder<waterEffect>& t) {
    t.field("waterFall", &waterEffect::waterFall)
        .field(std::string(land.first), land.second)
        .method("landWaterActive", &waterEffect::landWaterActive)
        .method("landWaterDeactive", &waterEffect::landWaterDeactive)
        .method("tankWaterDeactive", &waterEffect::tankWaterDeactive)
        .method("justDelay", &waterEffect::justDelay);
}

void waterEffect::landWaterActive() {
    showLand(true);
}

void waterEffect::landWaterDeactive() {
    showLand(false);
}

// The pour stays visible for another 2 s; justDelay, scheduled by its registered name, then hides
// it.
void waterEffect::tankWaterDeactive() {
    invoke("justDelay", pourStopDelay);
}

void waterEffect::justDelay() {
    setShown(waterFall, className, "waterFall", false);
}

} // namespace game
