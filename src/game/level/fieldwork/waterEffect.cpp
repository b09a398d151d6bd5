#include "game/level/fieldwork/waterEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

#include <string>
#include <string_view>

namespace game {

namespace {

void missing(std::string_view name) {
    engine::log::error("waterEffect: " + std::string(name) +
                       " names no object; the effect is left out.");
}

void setShown(const engine::Ref<engine::GameObject>& object, std::string_view name, bool shown) {
    if (object) {
        object->setActive(shown);
    } else {
        missing(name);
    }
}

} // namespace

void waterEffect::reflect(engine::TypeBuilder<waterEffect>& t) {
    t.field("waterFall", &waterEffect::waterFall)
        .field("waterLand", &waterEffect::waterLand)
        .method("landWaterActive", &waterEffect::landWaterActive)
        .method("landWaterDeactive", &waterEffect::landWaterDeactive)
        .method("tankWaterDeactive", &waterEffect::tankWaterDeactive)
        .method("justDelay", &waterEffect::justDelay);
}

void waterEffect::start() {
    instance = this;
    // The field only switches an effect object it can see, so say it once here.
    if (!waterLand) {
        missing("waterLand");
    }
}

void waterEffect::landWaterActive() {
    setShown(waterLand, "waterLand", true);
}

void waterEffect::landWaterDeactive() {
    setShown(waterLand, "waterLand", false);
}

void waterEffect::tankWaterDeactive() {
    invoke("justDelay", pourStopDelay);
}

void waterEffect::justDelay() {
    setShown(waterFall, "waterFall", false);
}

} // namespace game
