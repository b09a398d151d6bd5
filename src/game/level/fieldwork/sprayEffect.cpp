#include "game/level/fieldwork/sprayEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace game {

namespace {

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    } else {
        engine::log::error("sprayEffect: sprayLand names no object; the effect is left out.");
    }
}

} // namespace

void sprayEffect::reflect(engine::TypeBuilder<sprayEffect>& t) {
    t.field("sprayLand", &sprayEffect::sprayLand)
        .method("landSprayActive", &sprayEffect::landSprayActive)
        .method("landSprayDeactive", &sprayEffect::landSprayDeactive);
}

void sprayEffect::start() {
    instance = this;
    // The field only switches an effect object it can see, so say it once here.
    if (!sprayLand) {
        engine::log::error("sprayEffect: sprayLand names no object; the effect is left out.");
    }
}

void sprayEffect::landSprayActive() {
    setShown(sprayLand, true);
}

void sprayEffect::landSprayDeactive() {
    setShown(sprayLand, false);
}

} // namespace game
