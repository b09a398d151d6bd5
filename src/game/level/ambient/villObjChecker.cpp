/*
 * Switches parts of the village on and off by their distance from the player. Once start has
 * scheduled it, each run of Checker looks the player up afresh, takes the position once and
 * measures all distances from it.
 */
#include "game/level/ambient/villObjChecker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"

#include <glm/geometric.hpp>
#include <string_view>

namespace game {

namespace {

using Self = villObjChecker;

constexpr std::string_view owner = "villObjChecker";

} // namespace

void villObjChecker::reflect(engine::TypeBuilder<villObjChecker>& t) {
    t.field("tractor", &Self::tractor)
        .field("animals", &Self::animals)
        .field("house1", &Self::house1)
        .field("house2", &Self::house2)
        .method("Checker", &Self::Checker);
}

void villObjChecker::start() {
    // The method is named by a string, which has to match the name given in reflect.
    invokeRepeating("Checker", firstCheck, checkEvery);
}

void villObjChecker::Checker() {
    engine::GameObject* player = engine::Engine::current().findWithTag(tags::player);
    if (!player) {
        return;
    }
    engine::Vec3 at = player->transform().position();
    // Repeated in each run, so a tractor shown in the meantime is hidden again at the next check.
    setShown(tractor, owner, "tractor", false);
    auto within = [&](const engine::Ref<engine::GameObject>& object, std::string_view field,
                      float reach) {
        if (!object) {
            reportUnset(owner, field);
            return;
        }
        // Measured to the object's own position, not its nearest edge. The limit itself still
        // shows it: animals at 200 are on, at 200.1 off.
        object->setActive(glm::distance(at, object->transform().position()) <= reach);
    };
    within(animals, "animals", animalsWithin);
    within(house1, "house1", housesWithin);
    within(house2, "house2", housesWithin);
}

} // namespace game
