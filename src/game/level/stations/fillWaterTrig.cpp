/*
 * Plays the water stop as a chain of delayed calls, in which the arrival schedules the first step
 * and each step schedules the next. The chain ends when the panel shows, and the vehicle stays
 * frozen until GotItWaterFill releases it. No field records the progress; the disabled trigger
 * collider is what marks a stop as taken.
 */
#include "game/level/stations/fillWaterTrig.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/vehicle/Vehicle.hpp"

namespace game {

namespace {

using Self = fillWaterTrig;

constexpr std::string_view owner = "fillWaterTrig";

} // namespace

// The strings passed to invoke in the steps below are the method names registered here, so a
// renamed step has to change in both places.
void fillWaterTrig::reflect(engine::TypeBuilder<fillWaterTrig>& t) {
    t.field("instFillWater", &Self::instFillWater)
        .field("fillTrig", &Self::fillTrig)
        .field("landTrig", &Self::landTrig)
        .field("landArrows", &Self::landArrows)
        .field("frontBlock", &Self::frontBlock)
        .field("tandWaterfall", &Self::tandWaterfall)
        .field("fillArrows", &Self::fillArrows)
        .method("fadeoutdelayed", &Self::fadeoutdelayed)
        .method("fadaIn", &Self::fadaIn)
        .method("panelActive", &Self::panelActive)
        .method("activeTrigWater", &Self::activeTrigWater)
        .method("GotItWaterFill", &Self::GotItWaterFill);
}

void fillWaterTrig::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(tags::gameController)) {
        return;
    }
    callPartner(GameController::instance, &GameController::deActivateUI, owner, "GameController");
    packages::vehicle::freezeCurrent();
    invoke("fadeoutdelayed", fadeOutDelay);
    // With the collider off, a second contact cannot start another chain while this one is still
    // running.
    switchTrigger(false);
    setShown(tandWaterfall, owner, "tandWaterfall", true);
    setShown(fillArrows, owner, "fillArrows", false);
}

void fillWaterTrig::fadeoutdelayed() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeOut, owner, "fadeInOut");
    invoke("fadaIn", fadeInDelay);
}

void fillWaterTrig::fadaIn() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    invoke("panelActive", panelDelay);
}

void fillWaterTrig::panelActive() {
    callPartner(GameController::instance, &GameController::ActivateUI, owner, "GameController");
    setShown(instFillWater, owner, "instFillWater", true);
}

// Closes what panelActive opened. The block is removed and the landing trigger and arrows are
// shown before the vehicle is released, so the way ahead is set up by the time it can move.
void fillWaterTrig::GotItWaterFill() {
    setShown(instFillWater, owner, "instFillWater", false);
    setShown(frontBlock, owner, "frontBlock", false);
    setShown(landTrig, owner, "landTrig", true);
    setShown(landArrows, owner, "landArrows", true);
    packages::vehicle::releaseCurrent();
}

void fillWaterTrig::activeTrigWater() {
    switchTrigger(true);
}

void fillWaterTrig::switchTrigger(bool on) {
    engine::BoxCollider* trigger =
        fillTrig ? fillTrig->getComponent<engine::BoxCollider>() : nullptr;
    // An empty fillTrig and an object without a box collider end in the same report. Callers are
    // not told, so an arrival still goes on to the waterfall and the arrows.
    if (!trigger) {
        reportMissing(owner, "box collider on fillTrig");
        return;
    }
    trigger->setEnabled(on);
}

} // namespace game
