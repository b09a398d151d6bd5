#include "game/level/fieldwork/seedEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace game {

namespace {

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    } else {
        engine::log::error("seedEffect: seedLand names no object; the effect is left out.");
    }
}

} // namespace

void seedEffect::reflect(engine::TypeBuilder<seedEffect>& t) {
    t.field("seedLand", &seedEffect::seedLand)
        .method("landSeedActive", &seedEffect::landSeedActive)
        .method("landSeedDeactive", &seedEffect::landSeedDeactive);
}

void seedEffect::start() {
    instance = this;
    // The field only switches an effect object it can see, so say it once here.
    if (!seedLand) {
        engine::log::error("seedEffect: seedLand names no object; the effect is left out.");
    }
}

void seedEffect::landSeedActive() {
    setShown(seedLand, true);
}

void seedEffect::landSeedDeactive() {
    setShown(seedLand, false);
}

} // namespace game
