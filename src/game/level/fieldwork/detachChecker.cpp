/*
 * Runs the zone where a rig gives up its implement. Entering it with a listed tag shows a pointer
 * and the detach button, and after freezeDelay the vehicle is frozen. One of three detaching
 * methods then drops, swaps or unhitches the implement and shows the garage panel.
 * gotItGarageBtnFtn closes that panel, shows the level-completion trigger and releases the
 * vehicle. Most unset scene objects are logged and skipped, so the remaining steps still run.
 */
#include "game/level/fieldwork/detachChecker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "game/level/fieldwork/CultvtrMove.hpp"
#include "game/level/rigs/backBodyDetach.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Tags.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {

using Self = detachChecker;

// The land tags of the combined rigs that mark the zone as detaching; the cultivator rig's
// "landCultivate" shows the button without it.
constexpr std::array detachingTags{tags::landSprayer,  tags::landSeedDrill, tags::landTrolly,
                                   tags::landWatering, tags::harvester,     tags::landCart};

// The angles the dropped cultivator rests at, in the world.
const engine::Vec3 droppedRotation{0, 40, 0};

// The view is copied into a std::string because a string literal cannot be joined to a string_view
// with +.
void missing(std::string_view what) {
    engine::log::error("detachChecker: no " + std::string(what) + "; that step is left out.");
}

void click() {
    if (ButtonClick::instance) {
        ButtonClick::instance->ClickSoundPlay();
    }
}

} // namespace

// "makeitFalse" is also the string onTriggerEnter passes to invoke, so the two have to stay the
// same.
void detachChecker::reflect(engine::TypeBuilder<detachChecker>& t) {
    t.field("handPointPressDown", &Self::handPointPressDown)
        .field("detachBtn", &Self::detachBtn)
        .field("intstPanelGoGarage", &Self::intstPanelGoGarage)
        .field("levelCompTrig", &Self::levelCompTrig)
        .field("farmer", &Self::farmer)
        .field("cart", &Self::cart)
        .field("cartRider", &Self::cartRider)
        .field("backStick", &Self::backStick)
        .field("backWheel1", &Self::backWheel1)
        .field("backWheel2", &Self::backWheel2)
        .field("cultivator_D", &Self::cultivator_D)
        .field("isDetaching", &Self::isDetaching)
        .method("makeitFalse", &Self::makeitFalse)
        .method("detachBtnActv", &Self::detachBtnActv)
        .method("detachingBtnFtn", &Self::detachingBtnFtn)
        .method("detachingCartFtn", &Self::detachingCartFtn)
        .method("detachingBtnOtherAll", &Self::detachingBtnOtherAll)
        .method("gotItGarageBtnFtn", &Self::gotItGarageBtnFtn);
}

// Lets a handler continue past an unset object: the name goes to the log and the caller moves on
// to its next step.
void detachChecker::show(const engine::Ref<engine::GameObject>& object, std::string_view name,
                         bool shown) {
    if (object) {
        object->setActive(shown);
    } else {
        missing(name);
    }
}

void detachChecker::start() {
    isDetaching = false;
    // The checker that started last is the one other code reaches through instance.
    instance = this;
}

// The cultivator and the other rigs get the same pointer, button and delayed freeze; they differ
// only in isDetaching, which a cultivator leaves as it was.
void detachChecker::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& rig = other.gameObject();
    bool cultivator = rig.compareTag(tags::landCultivate);
    bool detaching = std::any_of(detachingTags.begin(), detachingTags.end(),
                                 [&](std::string_view tag) { return rig.compareTag(tag); });
    if (!cultivator && !detaching) {
        return;
    }
    show(handPointPressDown, "handPointPressDown", true);
    if (detaching) {
        isDetaching = true;
    }
    show(detachBtn, "detachBtn", true);
    // The freeze comes later, so the vehicle can still roll on into the zone after touching its
    // edge.
    invoke("makeitFalse", freezeDelay);
}

// Only the cultivator's exit hides the pointer early; for the other rigs makeitFalse does it. The
// detach button stays up in both cases.
void detachChecker::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::landCultivate)) {
        show(handPointPressDown, "handPointPressDown", false);
    }
}

// Besides hiding the pointer this stops the vehicle, which gotItGarageBtnFtn later releases.
void detachChecker::makeitFalse() {
    show(handPointPressDown, "handPointPressDown", false);
    packages::vehicle::freezeCurrent();
}

void detachChecker::detachBtnActv() {
    show(detachBtn, "detachBtn", true);
}

// Drops the cultivator in the world. An implement that is inactive in the hierarchy is left alone,
// but the button is still hidden and the garage panel still shown, so the level can go on.
void detachChecker::detachingBtnFtn() {
    if (!cultivator_D) {
        missing("cultivator_D");
    } else if (engine::GameObject& implement = cultivator_D->gameObject();
               implement.activeInHierarchy()) {
        // The mover is switched off before the implement is let go, so it does not go on driving
        // an object that has left the rig.
        if (auto* move = implement.getComponent<CultvtrMove>()) {
            move->setEnabled(false);
        } else {
            missing("CultvtrMove on cultivator_D");
        }
        // Without a parent the implement no longer follows the rig, so the resting angle set next
        // is not turned by later driving.
        implement.setParent(nullptr, true);
        cultivator_D->setEulerAngles(droppedRotation);
    }
    show(detachBtn, "detachBtn", false);
    show(intstPanelGoGarage, "intstPanelGoGarage", true);
    click();
}

// Swaps objects instead of unparenting: the hitched implement and the rider are hidden, while the
// farmer and the separate cart are shown.
void detachChecker::detachingCartFtn() {
    if (cultivator_D) {
        cultivator_D->gameObject().setActive(false);
    } else {
        missing("cultivator_D");
    }
    show(farmer, "farmer", true);
    show(detachBtn, "detachBtn", false);
    show(intstPanelGoGarage, "intstPanelGoGarage", true);
    show(cart, "cart", true);
    show(cartRider, "cartRider", false);
}

// The button and panel are switched before the towing rig is looked up, so a missing rig is logged
// without holding up the level.
void detachChecker::detachingBtnOtherAll() {
    show(detachBtn, "detachBtn", false);
    show(intstPanelGoGarage, "intstPanelGoGarage", true);
    if (backBodyDetach::instance) {
        backBodyDetach::instance->detachBody();
    } else {
        missing("towing rig with backBodyDetach");
    }
    // The stick is optional, so leaving it unset is not logged. Once it is set, both wheels are
    // expected and a missing one is reported.
    if (backStick) {
        backStick->setActive(false);
        show(backWheel1, "backWheel1", false);
        show(backWheel2, "backWheel2", false);
    }
}

void detachChecker::gotItGarageBtnFtn() {
    show(intstPanelGoGarage, "intstPanelGoGarage", false);
    show(levelCompTrig, "levelCompTrig", true);
    packages::vehicle::releaseCurrent();
    click();
}

} // namespace game
