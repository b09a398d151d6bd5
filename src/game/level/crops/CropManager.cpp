/*
 * Switches two lists of scenery in opposite directions according to the stored crop. At start the
 * choice is applied at once, except in a harvester scene with corn stored: there only the instance
 * is published, and the scenery waits for a later call of cropObjsSel. That call reads the setting
 * again, so it follows whatever is stored by then.
 */
#include "game/level/crops/CropManager.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"

#include <string>
#include <string_view>

namespace game {

namespace {

void setAll(const std::vector<engine::Ref<engine::GameObject>>& objects, std::string_view field,
            bool active) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The name carries the index, such as "cornObjs[2]", so that single entries of a list can
        // be told apart.
        setShown(objects[i], "CropManager", std::string(field) + "[" + std::to_string(i) + "]",
                 active);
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
    // In a harvester scene a crop other than these two leaves both the instance and the scenery
    // untouched.
    std::string crop = engine.settings().getString(keys::crop);
    if (crop == values::corn) {
        instance = this;
    } else if (crop == values::wheat) {
        cropObjsSel();
    }
}

void CropManager::cropObjsSel() {
    std::string crop = engine::Engine::current().settings().getString(keys::crop);
    if (crop == values::wheat) {
        setAll(cornObjs, "cornObjs", false);
        setAll(wheatObjs, "wheatObjs", true);
    } else if (crop == values::corn) {
        setAll(cornObjs, "cornObjs", true);
        setAll(wheatObjs, "wheatObjs", false);
    }
}

} // namespace game
