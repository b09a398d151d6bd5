/*
 * Plays the intro as a relay: each step does its work and then schedules the next by name, so at
 * most one step of the chain is waiting at a time. SpeedChanger asks chain() whether to go on, to
 * end in endForCorn or to stop. skippedFtn asks the same question, drops the waiting step and
 * jumps to the matching end. The fades, the glide camera and the rigs belong to other singletons,
 * reached through their instance.
 */
#include "game/level/intro/camSetting1Level.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/crops/CropManager.hpp"
#include "game/level/intro/CameraFollow.hpp"
#include "game/level/intro/camFly.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/waypoints/WaypointMover.hpp"

#include <string>
#include <string_view>

namespace game {

namespace {

// Each step of the chain waits this long after the one before (scaled seconds).
constexpr float firstFadeOutDelay = 5;
constexpr float speedChangeDelay = 1;
// The delays add up, so a change moves everything after it: with 3 here instead of 2, activeSF
// would run at 9 s, ControllerActive at 13 s and activeInstPanel at 14 s.
constexpr float followCamDelay = 2;
constexpr float secondFadeOutDelay = 2;
constexpr float handOverDelay = 2;
constexpr float instPanelDelay = 1;

constexpr std::string_view owner = "camSetting1Level";

} // namespace

using Self = camSetting1Level;

// Each name given to invoke in this class is bound here, so a renamed step needs the same new
// string in both places.
void camSetting1Level::reflect(engine::TypeBuilder<camSetting1Level>& t) {
    t.field("isClickSkip", &Self::isClickSkip)
        .field("farmer", &Self::farmer)
        .field("CutSceneCam", &Self::CutSceneCam)
        .field("skipBtn", &Self::skipBtn)
        .field("gotPetrolDlg", &Self::gotPetrolDlg)
        .field("handPointer", &Self::handPointer)
        .field("newSpeed", &Self::newSpeed)
        .method("changeCamTarget", &Self::changeCamTarget)
        .method("SpeedChanger", &Self::SpeedChanger)
        .method("activeSF", &Self::activeSF)
        .method("callFadeout", &Self::callFadeout)
        .method("ControllerActive", &Self::ControllerActive)
        .method("activeInstPanel", &Self::activeInstPanel)
        .method("skippedFtn", &Self::skippedFtn)
        .method("gotitBtnFtn", &Self::gotitBtnFtn);
}

// The crop matters in a harvester scene only: corn stored in any other scene still gives Plain,
// and so does wheat in a harvester scene. An empty or unknown crop in a harvester scene gives
// None. The settings and scene are read afresh on each call.
Self::Chain camSetting1Level::chain() {
    auto& engine = engine::Engine::current();
    std::string crop = engine.settings().getString(keys::crop);
    if (!scenes::isHarvesterScene(engine.scenes().activeSceneName()) || crop == values::wheat) {
        return Chain::Plain;
    }
    return crop == values::corn ? Chain::Corn : Chain::None;
}

bool camSetting1Level::horseLevel() {
    return scenes::isHorseScene(engine::Engine::current().scenes().activeSceneName());
}

// An unset farmer and a farmer without a WaypointMover end in the same report, and the speed is
// then left alone.
void camSetting1Level::setFarmerSpeed(float speed) {
    auto* mover = farmer ? farmer->getComponent<packages::waypoints::WaypointMover>() : nullptr;
    if (mover) {
        mover->setSpeed(speed);
    } else {
        reportMissing(owner, "WaypointMover on farmer");
    }
}

void camSetting1Level::start() {
    isClickSkip = false;
    invoke("changeCamTarget", firstFadeOutDelay);
}

void camSetting1Level::changeCamTarget() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeOut, owner, "fadeInOut");
    invoke("SpeedChanger", speedChangeDelay);
}

void camSetting1Level::SpeedChanger() {
    switch (chain()) {
    case Chain::Plain:
        // The glide stops here, followCamDelay before activeSF enables CameraFollow, so the two do
        // not steer the view at the same time.
        if (camFly* glide = partner(camFly::instance, owner, "camFly")) {
            glide->camFollow = false;
        }
        setFarmerSpeed(newSpeed);
        invoke("activeSF", followCamDelay);
        break;
    case Chain::Corn:
        endForCorn();
        break;
    case Chain::None:
        break;
    }
}

void camSetting1Level::activeSF() {
    auto* follow = CutSceneCam ? CutSceneCam->getComponent<CameraFollow>() : nullptr;
    if (follow) {
        follow->setEnabled(true);
    } else {
        reportMissing(owner, "CameraFollow on CutSceneCam");
    }
    setFarmerSpeed(walkingSpeed);
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    invoke("callFadeout", secondFadeOutDelay);
}

void camSetting1Level::callFadeout() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeOut, owner, "fadeInOut");
    invoke("ControllerActive", handOverDelay);
}

// Reached at the end of the timed chain or directly from a skip, so it repeats the fade-in and
// hides the farmer and camera itself instead of counting on earlier steps.
void camSetting1Level::ControllerActive() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    setShown(farmer, owner, "farmer", false);
    setShown(CutSceneCam, owner, "CutSceneCam", false);
    callPartner(GameController::instance,
                horseLevel() ? &GameController::activeHorseMan : &GameController::activeTractorOnly,
                owner, "GameController");
    setShown(skipBtn, owner, "skipBtn", false);
    invoke("activeInstPanel", instPanelDelay);
}

void camSetting1Level::activeInstPanel() {
    // A skip has already shown the dialog, and this call still arrives a second later. Without the
    // check it would reopen a dialog the player had closed in the meantime.
    if (!isClickSkip) {
        setShown(gotPetrolDlg, owner, "gotPetrolDlg", true);
    }
    // Set in both directions: the pointer is shown for tractor levels and hidden in horse scenes.
    setShown(handPointer, owner, "handPointer", !horseLevel());
}

void camSetting1Level::endForCorn() {
    // On a skip before 6 s, changeCamTarget or SpeedChanger is still waiting. Left in place it
    // would bring the chain back here and run this ending twice.
    cancelInvoke();
    setShown(skipBtn, owner, "skipBtn", false);
    setShown(gotPetrolDlg, owner, "gotPetrolDlg", true);
    setShown(farmer, owner, "farmer", false);
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    callPartner(CropManager::instance, &CropManager::cropObjsSel, owner, "CropManager");
}

void camSetting1Level::skippedFtn() {
    isClickSkip = true;
    switch (chain()) {
    case Chain::Plain:
        // Must come before ControllerActive, which schedules activeInstPanel; cancelling
        // afterwards would drop that call too. Skipping at 9 s, for example, removes the
        // callFadeout due at 10 s, hands over at once and leaves only activeInstPanel, now due at
        // 10 s.
        cancelInvoke();
        ControllerActive();
        setShown(skipBtn, owner, "skipBtn", false);
        setShown(gotPetrolDlg, owner, "gotPetrolDlg", true);
        setShown(handPointer, owner, "handPointer", !horseLevel());
        break;
    case Chain::Corn:
        endForCorn();
        break;
    case Chain::None:
        break;
    }
    ButtonClick::playClick();
}

void camSetting1Level::gotitBtnFtn() {
    setShown(gotPetrolDlg, owner, "gotPetrolDlg", false);
    ButtonClick::playClick();
}

} // namespace game
