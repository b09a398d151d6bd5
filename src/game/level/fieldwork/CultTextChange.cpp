#include "game/level/fieldwork/CultTextChange.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/level/shared/Tags.hpp"

namespace game {

void CultTextChange::reflect(engine::TypeBuilder<CultTextChange>& t) {
    t.field("wholeCultLand", &CultTextChange::wholeCultLand)
        .method("ChangeTexture", &CultTextChange::ChangeTexture);
}

void CultTextChange::ChangeTexture() {
    if (wholeCultLand) {
        wholeCultLand->setActive(true);
    } else {
        engine::log::error("CultTextChange: wholeCultLand names no object; the patches are "
                           "removed without it.");
    }
    auto& engine = engine::Engine::current();
    CultClone.clear();
    for (engine::GameObject* patch : engine.findGameObjectsWithTag(tags::cultFields)) {
        CultClone.emplace_back(patch);
        engine.destroy(*patch);
    }
}

} // namespace game
