/*
 * Picks one of two objects by the stored crop at start and hides the other.
 */
#include "game/level/crops/wheatandcorn.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game {

void wheatandcorn::reflect(engine::TypeBuilder<wheatandcorn>& t) {
    t.field("myText", &wheatandcorn::myText)
        .field("wheatTex", &wheatandcorn::wheatTex)
        .field("cornTex", &wheatandcorn::cornTex)
        .field("wheatText", &wheatandcorn::wheatText)
        .field("cornText", &wheatandcorn::cornText);
}

void wheatandcorn::start() {
    std::string crop = engine::Engine::current().settings().getString(keys::crop);
    // With any other crop both objects stay as the scene set them. Past this test, not wheat can
    // only mean corn, which the single flag below relies on.
    if (crop == values::wheat || crop == values::corn) {
        bool wheat = crop == values::wheat;
        setShown(wheatTex, "wheatandcorn", "wheatTex", wheat);
        setShown(cornTex, "wheatandcorn", "cornTex", !wheat);
    }
}

} // namespace game
