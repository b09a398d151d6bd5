/*
 * Turns one trigger contact into a timed chain of calls. onTriggerEnter finds the tag in a table,
 * freezes and fades, and schedules the handler named there; the handler gives swap a pair of
 * GameController operations, and swap schedules instPanel. The chain ends when the panel's button
 * releases the vehicle. tempObject carries the implement from the contact to the swap, and each
 * delayed step is found by its registered name.
 */
#include "game/level/implements/AttachChecker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <array>
#include <string_view>

namespace game {

namespace {

using Self = AttachChecker;

// Pairs an attach trigger's tag with the handler to invoke. The name has to match one registered
// in reflect, so a new implement needs a row, a handler and a registration.
struct Attach {
    std::string_view tag;
    std::string_view swap;
};

// The first equal tag wins; any other tag is no implement.
constexpr std::array attaches{
    Attach{tags::attachCultivator, "changingTractorWithCult"},
    Attach{tags::attachSprayer, "changingTractorWithSprayer"},
    Attach{tags::attachSeedDrill, "changingTractorWithSeedDrill"},
    Attach{tags::attachTrolly, "changingTractorWithTrolly"},
    Attach{tags::attachWater, "changingTractorWithWater"},
    Attach{tags::attachCart, "changingHorseWithCartHorse"},
};

constexpr std::string_view owner = "AttachChecker";

} // namespace

void AttachChecker::reflect(engine::TypeBuilder<AttachChecker>& t) {
    t.field("tempObject", &Self::tempObject)
        .field("gotoLandInst", &Self::gotoLandInst)
        .method("changingTractorWithCult", &Self::changingTractorWithCult)
        .method("changingTractorWithSprayer", &Self::changingTractorWithSprayer)
        .method("changingTractorWithSeedDrill", &Self::changingTractorWithSeedDrill)
        .method("changingTractorWithTrolly", &Self::changingTractorWithTrolly)
        .method("changingTractorWithWater", &Self::changingTractorWithWater)
        .method("changingHorseWithCartHorse", &Self::changingHorseWithCartHorse)
        .method("instPanel", &Self::instPanel)
        .method("gotitGotoLandBtnftn", &Self::gotitGotoLandBtnftn);
}

void AttachChecker::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& met = other.gameObject();
    const Attach* attach = nullptr;
    for (const Attach& a : attaches) {
        if (met.compareTag(a.tag)) {
            attach = &a;
            break;
        }
    }
    // Contacts with anything else end here, before the vehicle is frozen or the screen fades.
    if (!attach) {
        return;
    }
    packages::vehicle::freezeCurrent();
    callPartner(fadeInOut::instance, &fadeInOut::FadeOut, owner, "fadeInOut");
    // The collider may sit on a child, so the root is kept; hiding it hides the implement as a
    // whole.
    tempObject = &met.root();
    callPartner(GameController::instance, &GameController::deActivateUI, owner, "GameController");
    invoke(attach->swap, swapDelay);
    // For the cart, a separate tagged object is switched off at the contact itself, not at the
    // swap. An object that is already inactive is not found and gets reported.
    if (attach->tag == tags::attachCart) {
        if (engine::GameObject* col = engine::Engine::current().findWithTag(tags::attachCol)) {
            col->setActive(false);
        } else {
            reportMissing(owner, "active object tagged \"attachCol\"");
        }
    }
}

// Runs hide before activate, after the fade-out begun at the contact and before the fade-in, so
// the exchange falls between the two fades.
void AttachChecker::swap(Operation hide, Operation activate) {
    setShown(tempObject, owner, "tempObject", false);
    callPartner(GameController::instance, hide, owner, "GameController");
    callPartner(GameController::instance, activate, owner, "GameController");
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    invoke("instPanel", panelDelay);
}

// This handler and the four after it differ only in the rig they activate.
void AttachChecker::changingTractorWithCult() {
    swap(&GameController::deActiveUiAndTractor, &GameController::activeTractorCultivator);
}

void AttachChecker::changingTractorWithSprayer() {
    swap(&GameController::deActiveUiAndTractor, &GameController::activeTractorSprayer);
}

void AttachChecker::changingTractorWithSeedDrill() {
    swap(&GameController::deActiveUiAndTractor, &GameController::activeTractorSeedDrill);
}

void AttachChecker::changingTractorWithTrolly() {
    swap(&GameController::deActiveUiAndTractor, &GameController::activeTractorTrolly);
}

void AttachChecker::changingTractorWithWater() {
    swap(&GameController::deActiveUiAndTractor, &GameController::activeTractorWaterTank);
}

// The horse stays: only the driving UI goes before the cart is shown.
void AttachChecker::changingHorseWithCartHorse() {
    swap(&GameController::deActivateUI, &GameController::activeCart);
}

// The freeze at the contact acted on the vehicle current at that time; after the swap another one
// may be current, so the freeze is repeated.
void AttachChecker::instPanel() {
    setShown(gotoLandInst, owner, "gotoLandInst", true);
    packages::vehicle::freezeCurrent();
}

// Undoes the freeze from instPanel, so the vehicle can drive again.
void AttachChecker::gotitGotoLandBtnftn() {
    packages::vehicle::releaseCurrent();
    setShown(gotoLandInst, owner, "gotoLandInst", false);
    ButtonClick::playClick();
}

} // namespace game
