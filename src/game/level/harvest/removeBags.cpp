/*
 * Runs the unloading in three steps: entering the trigger fades out, disables the controls and
 * freezes the vehicle; the delayed instPanel swaps the bags for the panel and fades back in; the
 * got-it button releases the vehicle. The freeze therefore spans both the delay and the time the
 * panel is open.
 */
#include "game/level/harvest/removeBags.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <string_view>

namespace game {

namespace {

using Self = removeBags;

constexpr std::string_view owner = "removeBags";

} // namespace

void removeBags::reflect(engine::TypeBuilder<removeBags>& t) {
    t.field("cartBags", &Self::cartBags)
        .field("instrPanel", &Self::instrPanel)
        .field("DetachTrig", &Self::DetachTrig)
        .field("bagsTrig", &Self::bagsTrig)
        .method("instPanel", &Self::instPanel)
        .method("gotItButtonFtn", &Self::gotItButtonFtn);
}

void removeBags::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& entering = other.gameObject();
    // Either tag is enough; other colliders leave the spot untouched.
    if (!entering.compareTag(tags::player) && !entering.compareTag(tags::gameController)) {
        return;
    }
    callPartner(fadeInOut::instance, &fadeInOut::FadeOut, owner, "fadeInOut");
    callPartner(GameController::instance, &GameController::deActivateUI, owner, "GameController");
    invoke("instPanel", panelDelay);
    packages::vehicle::freezeCurrent();
}

// The bags and panel change before FadeIn is called, so the swap belongs to the faded-out phase.
// The controls return here, but the vehicle stays frozen until gotItButtonFtn.
void removeBags::instPanel() {
    setShown(cartBags, owner, "cartBags", false);
    setShown(instrPanel, owner, "instrPanel", true);
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    callPartner(GameController::instance, &GameController::ActivateUI, owner, "GameController");
}

// The only place in this class that undoes the freeze from onTriggerEnter.
void removeBags::gotItButtonFtn() {
    setShown(instrPanel, owner, "instrPanel", false);
    setShown(DetachTrig, owner, "DetachTrig", true);
    setShown(bagsTrig, owner, "bagsTrig", false);
    packages::vehicle::releaseCurrent();
    ButtonClick::playClick();
}

} // namespace game
