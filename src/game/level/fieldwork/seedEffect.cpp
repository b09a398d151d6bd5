/*
 * Shows and hides the seed drill's ground object through LandEffect::showLand; LandChecker calls
 * it only when the state has to change.
 */
#include "game/level/fieldwork/seedEffect.hpp"

#include <string>

namespace game {

void seedEffect::reflect(engine::TypeBuilder<seedEffect>& t) {
    t.field(std::string(land.first), land.second)
        .method("landSeedActive", &seedEffect::landSeedActive)
        .method("landSeedDeactive", &seedEffect::landSeedDeactive);
}

void seedEffect::landSeedActive() {
    showLand(true);
}

void seedEffect::landSeedDeactive() {
    showLand(false);
}

} // namespace game
