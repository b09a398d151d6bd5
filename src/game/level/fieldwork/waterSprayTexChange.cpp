/*
 * Clears the water patches laid on the field, both methods using the same tag and differing in
 * what is left behind.
 */
#include "game/level/fieldwork/waterSprayTexChange.hpp"

#include "game/level/fieldwork/instCFields.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"

namespace game {

void waterSprayTexChange::reflect(engine::TypeBuilder<waterSprayTexChange>& t) {
    t.field("wholeWaterTex", &waterSprayTexChange::wholeWaterTex)
        .method("ChangeWaterTex", &waterSprayTexChange::ChangeWaterTex)
        .method("removeSprayTex", &waterSprayTexChange::removeSprayTex);
}

// The whole surface is shown before the patches go, and if it is unset the removal still takes
// place.
void waterSprayTexChange::ChangeWaterTex() {
    setShown(wholeWaterTex, "waterSprayTexChange", "wholeWaterTex", true,
             "the patches are removed without it");
    removePatches(tags::waterFields, waterObj);
}

void waterSprayTexChange::removeSprayTex() {
    removePatches(tags::waterFields, sprayObj);
}

} // namespace game
