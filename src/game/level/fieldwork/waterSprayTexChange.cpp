#include "game/level/fieldwork/waterSprayTexChange.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/level/shared/Tags.hpp"

namespace game {

void waterSprayTexChange::reflect(engine::TypeBuilder<waterSprayTexChange>& t) {
    t.field("wholeWaterTex", &waterSprayTexChange::wholeWaterTex)
        .method("ChangeWaterTex", &waterSprayTexChange::ChangeWaterTex)
        .method("removeSprayTex", &waterSprayTexChange::removeSprayTex);
}

void waterSprayTexChange::removePatches(std::vector<engine::Ref<engine::GameObject>>& found) {
    auto& engine = engine::Engine::current();
    found.clear();
    for (engine::GameObject* patch : engine.findGameObjectsWithTag(tags::waterFields)) {
        found.emplace_back(patch);
        engine.destroy(*patch);
    }
}

void waterSprayTexChange::ChangeWaterTex() {
    if (wholeWaterTex) {
        wholeWaterTex->setActive(true);
    } else {
        engine::log::error("waterSprayTexChange: wholeWaterTex names no object; the patches are "
                           "removed without it.");
    }
    removePatches(waterObj);
}

void waterSprayTexChange::removeSprayTex() {
    removePatches(sprayObj);
}

} // namespace game
