/*
 * Replaces a field's patches by a single surface when ChangeTexture is called.
 */
#include "game/level/fieldwork/CultTextChange.hpp"

#include "game/level/fieldwork/instCFields.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"

namespace game {

void CultTextChange::reflect(engine::TypeBuilder<CultTextChange>& t) {
    t.field("wholeCultLand", &CultTextChange::wholeCultLand)
        .method("ChangeTexture", &CultTextChange::ChangeTexture);
}

void CultTextChange::ChangeTexture() {
    // The whole surface is shown before the patches go, so the field is not bare in between.
    setShown(wholeCultLand, "CultTextChange", "wholeCultLand", true,
             "the patches are removed without it");
    removePatches(tags::cultFields, CultClone);
}

} // namespace game
