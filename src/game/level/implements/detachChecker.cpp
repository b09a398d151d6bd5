/*
 * Takes a rig through the detach zone in two stages. Entering the trigger shows the pointer and
 * button and schedules makeitFalse, which hides the pointer and freezes the current vehicle. One
 * of three handlers, bound by name in reflect, then parts the implement from the rig and swaps the
 * button for the go-to-garage panel. gotItGarageBtnFtn closes that panel and undoes the freeze.
 * The handlers do not check that a rig is in the zone.
 */
#include "game/level/implements/detachChecker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/level/implements/CultvtrMove.hpp"
#include "game/level/rigs/backBodyDetach.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

using Self = detachChecker;

// The land tags of the combined rigs that mark the zone as detaching; the cultivator rig's
// "landCultivate" shows the button without it.
constexpr std::array detachingTags{tags::landSprayer,  tags::landSeedDrill, tags::landTrolly,
                                   tags::landWatering, tags::harvester,     tags::landCart};

// The angles the dropped cultivator rests at, in the world.
const engine::Vec3 droppedRotation{0, 40, 0};

constexpr std::string_view owner = "detachChecker";

} // namespace

// The string that onTriggerEnter gives to invoke is the method name bound here, so renaming
// makeitFalse means changing both places.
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

// Clears isDetaching even if the scene stored it as true, which it can because the field is
// reflected.
void detachChecker::start() {
    isDetaching = false;
    instance = this;
}

void detachChecker::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& rig = other.gameObject();
    bool cultivator = rig.compareTag(tags::landCultivate);
    // The two flags separate who sees the button from who counts as detaching: a landSprayer rig
    // gives cultivator false and detaching true, a landCultivate rig the reverse. Other colliders
    // match neither and are ignored.
    bool detaching = std::any_of(detachingTags.begin(), detachingTags.end(),
                                 [&](std::string_view tag) { return rig.compareTag(tag); });
    if (!cultivator && !detaching) {
        return;
    }
    setShown(handPointPressDown, owner, "handPointPressDown", true);
    if (detaching) {
        isDetaching = true;
    }
    setShown(detachBtn, owner, "detachBtn", true);
    // The rig is not frozen until makeitFalse runs, freezeDelay (1 s) after this entry.
    invoke("makeitFalse", freezeDelay);
}

// Leaving early takes the pointer away for the cultivator rig alone; for the other rigs it goes
// when makeitFalse runs. The button and the scheduled freeze are not touched here.
void detachChecker::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::landCultivate)) {
        setShown(handPointPressDown, owner, "handPointPressDown", false);
    }
}

void detachChecker::makeitFalse() {
    setShown(handPointPressDown, owner, "handPointPressDown", false);
    packages::vehicle::freezeCurrent();
}

void detachChecker::detachBtnActv() {
    setShown(detachBtn, owner, "detachBtn", true);
}

// An implement that is already inactive in the hierarchy is left as it is, and an unset one is
// only reported; in both cases the button still gives way to the panel, so the level can go on.
void detachChecker::detachingBtnFtn() {
    if (!cultivator_D) {
        reportUnset(owner, "cultivator_D");
    } else if (engine::GameObject& implement = cultivator_D->gameObject();
               implement.activeInHierarchy()) {
        if (auto* move = implement.getComponent<CultvtrMove>()) {
            move->setEnabled(false);
        } else {
            reportMissing(owner, "CultvtrMove on cultivator_D");
        }
        implement.setParent(nullptr, true);
        // Turned after the parent is removed: with no parent, world and local angles are the same,
        // so the implement rests at (0, 40, 0) whichever way the rig was facing.
        cultivator_D->setEulerAngles(droppedRotation);
    }
    setShown(detachBtn, owner, "detachBtn", false);
    setShown(intstPanelGoGarage, owner, "intstPanelGoGarage", true);
    ButtonClick::playClick();
}

// The implement is hidden rather than dropped, so its parent and angles stay as they were.
void detachChecker::detachingCartFtn() {
    if (cultivator_D) {
        cultivator_D->gameObject().setActive(false);
    } else {
        reportUnset(owner, "cultivator_D");
    }
    setShown(farmer, owner, "farmer", true);
    setShown(detachBtn, owner, "detachBtn", false);
    setShown(intstPanelGoGarage, owner, "intstPanelGoGarage", true);
    setShown(cart, owner, "cart", true);
    setShown(cartRider, owner, "cartRider", false);
}

void detachChecker::detachingBtnOtherAll() {
    setShown(detachBtn, owner, "detachBtn", false);
    setShown(intstPanelGoGarage, owner, "intstPanelGoGarage", true);
    callPartner(backBodyDetach::instance, &backBodyDetach::detachBody, owner,
                "towing rig with backBodyDetach");
    // backStick decides for the wheels too: with it empty, the wheel fields are not looked at, and
    // empty ones are not reported.
    if (backStick) {
        backStick->setActive(false);
        setShown(backWheel1, owner, "backWheel1", false);
        setShown(backWheel2, owner, "backWheel2", false);
    }
}

// The finish trigger is shown before the vehicle is released, so it is already in place when the
// rig can move again.
void detachChecker::gotItGarageBtnFtn() {
    setShown(intstPanelGoGarage, owner, "intstPanelGoGarage", false);
    setShown(levelCompTrig, owner, "levelCompTrig", true);
    packages::vehicle::releaseCurrent();
    ButtonClick::playClick();
}

} // namespace game
