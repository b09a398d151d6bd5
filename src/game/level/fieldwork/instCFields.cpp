/*
 * Lays worked-ground patches and clears them again. LandChecker::patchStep calls the spawner
 * through instance at intervals set by speed, and each call copies the template at this object's
 * position and rotation. removePatches works by tag alone, so it needs no record of which spawner
 * laid a patch.
 */
#include "game/level/fieldwork/instCFields.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game {

void instCFields::reflect(engine::TypeBuilder<instCFields>& t) {
    t.field("CFields", &instCFields::CFields)
        .method("intsCFieldsFTn", &instCFields::intsCFieldsFTn);
}

void instCFields::start() {
    instance = this;
}

void instCFields::intsCFieldsFTn() {
    engine::GameObject* patch = CFields.get();
    if (!patch) {
        reportUnset("instCFields", "CFields", "no patch is laid");
        return;
    }
    engine::Transform& at = transform();
    engine::Engine::current().instantiate(*patch, at.position(), at.rotation()).setActive(true);
}

void removePatches(std::string_view tag, std::vector<engine::Ref<engine::GameObject>>& found) {
    auto& engine = engine::Engine::current();
    // Emptied first, so the list holds only this call's patches, and none if the tag is not found.
    found.clear();
    for (engine::GameObject* patch : engine.findGameObjectsWithTag(tag)) {
        found.emplace_back(patch);
        engine.destroy(*patch);
    }
}

} // namespace game
