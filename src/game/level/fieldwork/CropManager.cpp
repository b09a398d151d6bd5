/*
 * Shows either the corn or the wheat objects of a level, depending on the stored crop. Outside
 * harvester scenes start applies the choice directly, and inside them it does so for wheat; with
 * corn it only records the instance, through which cropObjsSel can be called later.
 */
#include "game/level/fieldwork/CropManager.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/Scenes.hpp"

namespace game {

namespace {

void setAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        object->setActive(active);
    }
}

} // namespace

void CropManager::reflect(engine::TypeBuilder<CropManager>& t) {
    t.field("cornObjs", &CropManager::cornObjs)
        .field("wheatObjs", &CropManager::wheatObjs)
        .method("cropObjsSel", &CropManager::cropObjsSel);
}

void CropManager::start() {
    auto& engine = engine::Engine::current();
    if (!scenes::isHarvesterScene(engine.scenes().activeSceneName())) {
        cropObjsSel();
        return;
    }
    std::string crop = engine.settings().getString(keys::crop);
    if (crop == values::corn) {
        // Nothing is switched on this path, so the objects keep the state the scene gave them
        // until that call.
        instance = this;
    } else if (crop == values::wheat) {
        cropObjsSel();
    }
}

void CropManager::cropObjsSel() {
    // Read afresh in each call; a value other than the two crops leaves both lists alone.
    std::string crop = engine::Engine::current().settings().getString(keys::crop);
    if (crop == values::wheat) {
        setAll(cornObjs, false);
        setAll(wheatObjs, true);
    } else if (crop == values::corn) {
        setAll(cornObjs, true);
        setAll(wheatObjs, false);
    }
}

} // namespace game
