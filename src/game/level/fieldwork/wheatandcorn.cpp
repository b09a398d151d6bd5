/*
 * Picks the wheat or the corn texture object once, at start, from the stored crop setting.
 */
#include "game/level/fieldwork/wheatandcorn.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"

namespace game {

void wheatandcorn::reflect(engine::TypeBuilder<wheatandcorn>& t) {
    t.field("myText", &wheatandcorn::myText)
        .field("wheatTex", &wheatandcorn::wheatTex)
        .field("cornTex", &wheatandcorn::cornTex)
        .field("wheatText", &wheatandcorn::wheatText)
        .field("cornText", &wheatandcorn::cornText);
}

// Any other crop value, an empty one included, leaves both objects as the scene set them. For
// wheat or corn both references have to be set.
void wheatandcorn::start() {
    std::string crop = engine::Engine::current().settings().getString(keys::crop);
    if (crop == values::wheat) {
        wheatTex->setActive(true);
        cornTex->setActive(false);
    } else if (crop == values::corn) {
        wheatTex->setActive(false);
        cornTex->setActive(true);
    }
}

} // namespace game
