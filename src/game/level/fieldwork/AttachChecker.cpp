/*
 * Runs the change of vehicle when an implement's trigger is met, as a chain of delayed steps. The
 * contact freezes the vehicle, starts the fade-out and takes the driving UI away; after swapDelay
 * a method chosen by tag hides the met object, has GameController change what is shown and fades
 * back in. After panelDelay the panel opens and the vehicle is frozen until the panel's button
 * handler releases it. Between contact and swap, tempObject holds what was met.
 */
#include "game/level/fieldwork/AttachChecker.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <array>
#include <string>

namespace game {

namespace {

using Self = AttachChecker;

// Links a tag to the method that makes the change. The method is invoked by its name, so the
// string has to match one given in reflect.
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

// Logs and lets the caller go on, so one absent object costs its own step and not the rest of the
// chain.
void missing(std::string_view what) {
    engine::log::error("AttachChecker: no " + std::string(what) + "; that step is left out.");
}

// Takes the step as a member pointer, so the test for an absent instance stands in one place for
// both directions.
void fade(void (fadeInOut::*step)()) {
    if (fadeInOut::instance) {
        (fadeInOut::instance.get()->*step)();
    } else {
        missing("fadeInOut");
    }
}

void control(void (GameController::*operation)()) {
    if (GameController::instance) {
        (GameController::instance.get()->*operation)();
    } else {
        missing("GameController");
    }
}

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

void AttachChecker::show(const engine::Ref<engine::GameObject>& object, std::string_view name,
                         bool shown) {
    if (object) {
        object->setActive(shown);
    } else {
        missing(name);
    }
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
    // Other colliders leave here, before anything is frozen, faded or scheduled.
    if (!attach) {
        return;
    }
    packages::vehicle::freezeCurrent();
    fade(&fadeInOut::FadeOut);
    // The root is kept because the tagged collider may be a child, while the swap has to hide the
    // whole object.
    tempObject = &met.root();
    control(&GameController::deActivateUI);
    // The collider is not at hand when the delayed method runs, which is why tempObject is set
    // before this.
    invoke(attach->swap, swapDelay);
    if (attach->tag == tags::attachCart) {
        if (engine::GameObject* col = engine::Engine::current().findWithTag(tags::attachCol)) {
            col->setActive(false);
        } else {
            missing("active object tagged \"attachCol\"");
        }
    }
}

// The hiding operation runs before the activating one, so it cannot take away what the second has
// just shown. The fade-in starts after both.
void AttachChecker::swap(Operation hide, Operation activate) {
    show(tempObject, "tempObject", false);
    control(hide);
    control(activate);
    fade(&fadeInOut::FadeIn);
    invoke("instPanel", panelDelay);
}

// Like its siblings below, it takes no arguments so that it can be invoked by name; the tractor
// versions differ only in the operation that activates.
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

void AttachChecker::instPanel() {
    show(gotoLandInst, "gotoLandInst", true);
    // Freezes again because the swap may have changed which vehicle is current since the freeze at
    // contact.
    packages::vehicle::freezeCurrent();
}

void AttachChecker::gotitGotoLandBtnftn() {
    // Ends the freeze set when the panel opened.
    packages::vehicle::releaseCurrent();
    show(gotoLandInst, "gotoLandInst", false);
    // The click sound is optional: its absence is passed over without a log entry.
    if (ButtonClick::instance) {
        ButtonClick::instance->ClickSoundPlay();
    }
}

} // namespace game
