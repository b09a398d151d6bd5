/*
 * Plays a level's intro as a chain of delayed steps, then hands the scene over to play. On the
 * Plain path every step but the last queues the next one by name, so cancelInvoke() stops whatever
 * is left. SpeedChanger() picks the branch from the scene name and the stored crop: Plain goes on
 * through two more fades to ControllerActive(), Corn jumps to endForCorn(), None queues nothing
 * more. The skip button takes the same branch early, and isClickSkip tells the last step that the
 * dialog has already been shown.
 */
#include "game/level/rigs/camSetting1Level.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/fieldwork/CropManager.hpp"
#include "game/level/rigs/CameraFollow.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/rigs/camFly.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/waypoints/WaypointMover.hpp"

#include <string>

namespace game {

namespace {

// Each step of the chain waits this long after the one before (scaled seconds).
constexpr float firstFadeOutDelay = 5;
// On the Plain path the waits add up from start(): fade-out at 5, speed change at 6, follow camera
// at 8, second fade-out at 10, hand-over at 12, panel at 13.
constexpr float speedChangeDelay = 1;
constexpr float followCamDelay = 2;
constexpr float secondFadeOutDelay = 2;
constexpr float handOverDelay = 2;
constexpr float instPanelDelay = 1;

// The intro's partners must be in the scene; without one the step it serves is left out.
void missing(std::string_view what) {
    engine::log::error("camSetting1Level: no " + std::string(what) + "; that step is left out.");
}

// Takes the fade step as a member pointer, so both directions share one instance check.
void fade(void (fadeInOut::*step)()) {
    if (fadeInOut::instance) {
        (fadeInOut::instance.get()->*step)();
    } else {
        missing("fadeInOut");
    }
}

// Without a ButtonClick instance this stays silent and logs nothing, unlike the other partners
// here.
void click() {
    if (ButtonClick::instance) {
        ButtonClick::instance->ClickSoundPlay();
    }
}

} // namespace

using Self = camSetting1Level;

// The method names registered here are the texts invoke() is given, so a renamed step has to
// change in both places.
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

Self::Chain camSetting1Level::chain() {
    auto& engine = engine::Engine::current();
    std::string crop = engine.settings().getString(keys::crop);
    // A harvester scene with "Wheat" is Plain, as is any other scene whatever its crop; a
    // harvester scene with "Corn" is Corn, and one with "rice" is None.
    if (!scenes::isHarvesterScene(engine.scenes().activeSceneName()) || crop == values::wheat) {
        return Chain::Plain;
    }
    return crop == values::corn ? Chain::Corn : Chain::None;
}

bool camSetting1Level::horseLevel() {
    return scenes::isHorseScene(engine::Engine::current().scenes().activeSceneName());
}

void camSetting1Level::setShown(const engine::Ref<engine::GameObject>& object,
                                std::string_view name, bool shown) {
    if (object) {
        object->setActive(shown);
    } else {
        missing(name);
    }
}

void camSetting1Level::setFarmerSpeed(float speed) {
    auto* mover = farmer ? farmer->getComponent<packages::waypoints::WaypointMover>() : nullptr;
    if (mover) {
        mover->setSpeed(speed);
    } else {
        missing("WaypointMover on farmer");
    }
}

void camSetting1Level::start() {
    isClickSkip = false;
    invoke("changeCamTarget", firstFadeOutDelay);
}

void camSetting1Level::changeCamTarget() {
    fade(&fadeInOut::FadeOut);
    invoke("SpeedChanger", speedChangeDelay);
}

void camSetting1Level::SpeedChanger() {
    switch (chain()) {
    case Chain::Plain:
        if (camFly::instance) {
            camFly::instance->camFollow = false;
        } else {
            missing("camFly");
        }
        // newSpeed lasts only until activeSF() sets walkingSpeed two seconds later; the whole
        // stretch lies between a fade-out and the next fade-in.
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
        missing("CameraFollow on CutSceneCam");
    }
    setFarmerSpeed(walkingSpeed);
    fade(&fadeInOut::FadeIn);
    invoke("callFadeout", secondFadeOutDelay);
}

void camSetting1Level::callFadeout() {
    fade(&fadeInOut::FadeOut);
    invoke("ControllerActive", handOverDelay);
}

void camSetting1Level::ControllerActive() {
    fade(&fadeInOut::FadeIn);
    setShown(farmer, "farmer", false);
    setShown(CutSceneCam, "CutSceneCam", false);
    if (!GameController::instance) {
        missing("GameController");
    } else if (horseLevel()) {
        GameController::instance->activeHorseMan();
    } else {
        GameController::instance->activeTractorOnly();
    }
    setShown(skipBtn, "skipBtn", false);
    invoke("activeInstPanel", instPanelDelay);
}

void camSetting1Level::activeInstPanel() {
    // After a skip the dialog was shown at once, and the player may have closed it with
    // gotitBtnFtn() within the second before this step; showing it here would reopen it.
    if (!isClickSkip) {
        setShown(gotPetrolDlg, "gotPetrolDlg", true);
    }
    setShown(handPointer, "handPointer", !horseLevel());
}

void camSetting1Level::endForCorn() {
    // When a skip leads here, an intro step may still be waiting; a pending changeCamTarget()
    // would fade the screen out again after the FadeIn() below.
    cancelInvoke();
    setShown(skipBtn, "skipBtn", false);
    setShown(gotPetrolDlg, "gotPetrolDlg", true);
    setShown(farmer, "farmer", false);
    fade(&fadeInOut::FadeIn);
    if (CropManager::instance) {
        CropManager::instance->cropObjsSel();
    } else {
        missing("CropManager");
    }
}

void camSetting1Level::skippedFtn() {
    isClickSkip = true;
    switch (chain()) {
    case Chain::Plain:
        // Cancelling comes first because ControllerActive() queues activeInstPanel(); cancelling
        // after it would drop that step too.
        cancelInvoke();
        ControllerActive();
        setShown(skipBtn, "skipBtn", false);
        setShown(gotPetrolDlg, "gotPetrolDlg", true);
        setShown(handPointer, "handPointer", !horseLevel());
        break;
    case Chain::Corn:
        endForCorn();
        break;
    case Chain::None:
        break;
    }
    click();
}

void camSetting1Level::gotitBtnFtn() {
    setShown(gotPetrolDlg, "gotPetrolDlg", false);
    click();
}

} // namespace game
