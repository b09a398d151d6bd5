/*
 * Shows and hides the sprayer's ground object through LandEffect::showLand; LandChecker calls it
 * only when the state has to change.
 */
#include "game/level/fieldwork/sprayEffect.hpp"

#include <string>

namespace game {

void sprayEffect::reflect(engine::TypeBuilder<sprayEffect>& t) {
    t.field(std::string(land.first), land.second)
        .method("landSprayActive", &sprayEffect::landSprayActive)
        .method("landSprayDeactive", &sprayEffect::landSprayDeactive);
}

void sprayEffect::landSprayActive() {
    showLand(true);
}

void sprayEffect::landSprayDeactive() {
    showLand(false);
}

} // namespace game
