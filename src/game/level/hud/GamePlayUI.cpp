/*
 * Runs a level's HUD from button presses and a per-frame poll. Scene buttons reach their handlers
 * through the names bound in reflect; a handler changes game state first, then swaps panels or
 * buttons, and usually ends with a click sound. start publishes the instance, resets time and
 * schedules justForDelay, which carries the stored control mode into the shared vehicle settings.
 * From then on those settings, not the store, decide the label and the next mode. Other level code
 * comes in through endLevel, which runs a member function on the published instance.
 */
#include "game/level/hud/GamePlayUI.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/core/Format.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/levelend/LevelsTimer.hpp"
#include "game/level/rigs/backBodyDetach.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Coins.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/Sound.hpp"
#include "game/level/shared/StoredValues.hpp"
#include "game/services/BuildSettings.hpp"
#include "game/services/ZervaSdk.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/vehicle/ChaseCamera.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace game {

namespace {

using Self = GamePlayUI;

// Handed to setShown with the field's name, so a logged empty field can be traced to this
// behaviour.
constexpr std::string_view owner = "GamePlayUI";

// The highest value of an unlock counter: level 9 of a crop is open.
constexpr int lastUnlock = 8;

engine::SettingsStore& store() {
    return engine::Engine::current().settings();
}

std::string sceneName() {
    return engine::Engine::current().scenes().activeSceneName();
}

// Without ad services this only warns, so pausing and completing a level carry on as usual.
void showInterstitial() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        sdk->ShowInterstitial();
    } else {
        engine::log::warning("GamePlayUI: no ad services in the scene; no interstitial.");
    }
}

void setTimeScale(float scale) {
    engine::Engine::current().time().setTimeScale(scale);
}

} // namespace

void GamePlayUI::reflect(engine::TypeBuilder<GamePlayUI>& t) {
    // The names are the contract with the scene and with invoke: start schedules justForDelay by
    // its string, so a rename has to change both places.
    t.field("SoundOnBtn", &Self::SoundOnBtn)
        .field("SoundOffBtn", &Self::SoundOffBtn)
        .field("controlModeLabel", &Self::controlModeLabel)
        .field("GamePlayGUI", &Self::GamePlayGUI)
        .field("PausePanel", &Self::PausePanel)
        .field("CompletePanel", &Self::CompletePanel)
        .field("FailPanel", &Self::FailPanel)
        .field("headLightOn", &Self::headLightOn)
        .field("headLightOnHighBeam", &Self::headLightOnHighBeam)
        .field("headLightOff", &Self::headLightOff)
        .field("EngineOnBtn", &Self::EngineOnBtn)
        .field("EngineOffBtn", &Self::EngineOffBtn)
        .field("handPointer", &Self::handPointer)
        .field("cashText", &Self::cashText)
        .field("rewardCashText", &Self::rewardCashText)
        .method("PauseFtn", &Self::PauseFtn)
        .method("ResumeFtn", &Self::ResumeFtn)
        .method("LevelCompleteFtn", &Self::LevelCompleteFtn)
        .method("LevelFailFtn", &Self::LevelFailFtn)
        .method("RestartFtn", &Self::RestartFtn)
        .method("NextFtn", &Self::NextFtn)
        .method("MenuFtn", &Self::MenuFtn)
        .method("RateUsFtn", &Self::RateUsFtn)
        .method("soundOnFtn", &Self::soundOnFtn)
        .method("soundOffFtn", &Self::soundOffFtn)
        .method("EngineOn", &Self::EngineOn)
        .method("EngineOff", &Self::EngineOff)
        .method("headLightOnFtn", &Self::headLightOnFtn)
        .method("headLightHighBeamFtn", &Self::headLightHighBeamFtn)
        .method("headLightOffFtn", &Self::headLightOffFtn)
        .method("detachBtnFtn", &Self::detachBtnFtn)
        .method("ChangeControlFtn", &Self::ChangeControlFtn)
        .method("ChangeHorseControlFtn", &Self::ChangeHorseControlFtn)
        .method("brakeTractor", &Self::brakeTractor)
        .method("AddCash", &Self::AddCash)
        .method("justForDelay", &Self::justForDelay);
}

void GamePlayUI::start() {
    std::string sounds = store().getString(keys::sounds);
    // Any other stored value leaves the volume and both sound buttons as they were.
    if (sounds == values::soundOn || sounds == values::soundOff) {
        bool on = sounds == values::soundOn;
        engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
        setShown(SoundOnBtn, owner, "SoundOnBtn", on);
        setShown(SoundOffBtn, owner, "SoundOffBtn", !on);
    }
    // Until this runs, endLevel finds no HUD and a request to end the level is only logged.
    instance = this;
    // RestartFtn, NextFtn and MenuFtn load a scene without touching the time scale, so a level
    // puts it back to 1 itself. It has to happen before the invoke below can elapse, because that
    // delay counts scaled seconds.
    setTimeScale(1);
    // In a horse scene only the hand is hidden and the engine buttons stay as the scene has them;
    // elsewhere the level opens with the start button showing and the stop button hidden.
    if (scenes::isHorseScene(sceneName())) {
        setShown(handPointer, owner, "handPointer", false);
    } else {
        setShown(EngineOffBtn, owner, "EngineOffBtn", false);
        setShown(EngineOnBtn, owner, "EngineOnBtn", true);
    }
    if (ButtonClick::instance) {
        ButtonClick::instance->musicVoume(musicVolume);
    }
    invoke("justForDelay", controlDelay);
}

// Copies the stored mode into the two steering flags, at most one of which ends up true. A stored
// value that matches none of the three modes leaves both flags unchanged, and the label then shows
// whatever they already say.
void GamePlayUI::justForDelay() {
    auto& settings = packages::vehicle::settings();
    std::string mode = store().getString(keys::controlMode);
    std::string scene = sceneName();
    if (mode == values::tilt) {
        settings.tiltSteering = true;
        settings.wheelSteering = false;
    } else if (mode == values::steering) {
        settings.tiltSteering = false;
        // A horse scene turns a stored steering mode into plain buttons: both flags end false and
        // the label reads "buttons". The stored value is not rewritten, so the next level outside
        // the horse scenes gets its wheel back.
        settings.wheelSteering = !scenes::isHorseScene(scene);
    } else if (mode == values::buttons) {
        settings.tiltSteering = false;
        settings.wheelSteering = false;
    }
    // The input type is set on top of the steering flags, which keep the values chosen above.
    if (scenes::isCornPickingLevel(scene, store().getString(keys::crop))) {
        settings.vehicleInputType = packages::vehicle::InputType::Keyboard;
    }
    showControlMode();
}

// Derives the label from the live flags, testing tilt first, so tilt would win if both were set.
// It writes a localization key rather than display text, and an empty label field is passed over
// silently.
void GamePlayUI::showControlMode() {
    if (engine::ui::Text* label = controlModeLabel.get()) {
        const auto& settings = packages::vehicle::settings();
        label->localizationKey = settings.tiltSteering    ? "tilt"
                                 : settings.wheelSteering ? "steering"
                                                          : "buttons";
    }
}

void GamePlayUI::update() {
    if (engine::Engine::current().input().backKeyUp()) {
        onBackKey();
    }
    // The balance is read anew each frame, so coins added from anywhere show up without telling
    // the HUD. An empty field is skipped without a log, which would otherwise repeat every frame.
    if (engine::ui::Text* text = cashText.get()) {
        text->text = engine::format::decimal(coins::balance());
    }
}

void GamePlayUI::onBackKey() {
    // An empty field counts as hidden, so a panel missing from the scene never blocks the key.
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    // A pause under the time-up offer could neither be used nor left: the offer is answered
    // with its own buttons.
    if (LevelsTimer* timer = LevelsTimer::instance.get(); timer && timer->offerShown()) {
        return;
    }
    // This test has to come before the one for GamePlayGUI: LevelFailFtn leaves the HUD showing
    // under the fail panel, and with the order reversed the back key would pause a level that has
    // already failed.
    if (shown(CompletePanel) || shown(FailPanel) || shown(PausePanel)) {
        // An ended level stays held even under the pause panel; only a plain pause resumes.
        if (shown(PausePanel) && !shown(CompletePanel) && !shown(FailPanel)) {
            ResumeFtn();
        }
    } else if (shown(GamePlayGUI)) {
        PauseFtn();
    }
}

// onBackKey reads the same two objects to choose between pausing and resuming, so panel and HUD
// have to change together here and in ResumeFtn.
void GamePlayUI::PauseFtn() {
    showInterstitial();
    sound::pause();
    setShown(PausePanel, owner, "PausePanel", true);
    setShown(GamePlayGUI, owner, "GamePlayGUI", false);
    ButtonClick::playClick();
}

// Sets time running whatever stopped it, which is why onBackKey does not call this while the
// complete or fail panel is up.
void GamePlayUI::ResumeFtn() {
    setTimeScale(1);
    sound::restore();
    setShown(PausePanel, owner, "PausePanel", false);
    setShown(GamePlayGUI, owner, "GamePlayGUI", true);
    ButtonClick::playClick();
}

// The panel goes up before the reward is read, so an unreadable reward still completes the level.
// Callers should end a level once, as each call pays the reward again.
void GamePlayUI::LevelCompleteFtn() {
    showInterstitial();
    sound::pause();
    setShown(CompletePanel, owner, "CompletePanel", true);
    setShown(GamePlayGUI, owner, "GamePlayGUI", false);

    // The optional keeps an unreadable text apart from a valid reward of 0, which pays nothing but
    // still goes on to the unlocks.
    std::optional<std::int32_t> reward;
    if (engine::ui::Text* text = rewardCashText.get()) {
        reward = engine::format::parseInt32(text->text);
        if (!reward) {
            engine::log::error("GamePlayUI: the reward \"" + text->text +
                               "\" is no whole number; nothing is paid or unlocked.");
        }
    } else {
        engine::log::error("GamePlayUI: rewardCashText names no text; nothing is paid or "
                           "unlocked.");
    }
    if (!reward) {
        return;
    }
    coins::add(*reward);

    std::string counter = keys::unlockLevels(store().getString(keys::crop));
    int unlocked = stored::unlockedLevels();
    // The counter is read before it is raised. Finishing level index 7 with the counter at 7 moves
    // it to 8 but does not open corn; that takes a completion that begins with the counter at 8.
    if (unlocked == lastUnlock) {
        store().setString(keys::unlockCorn, values::yes);
    }
    // Only finishing the newest open level opens another: with the counter at 3, level index 3
    // raises it to 4, while replaying index 1 changes nothing. The upper bound stops the counter
    // at 8.
    if (stored::currentLevel() == unlocked && unlocked < lastUnlock) {
        store().setInt(counter, unlocked + 1);
    }
}

// Unlike completion, a failure shows no interstitial, pays nothing and leaves the unlock counter
// alone.
void GamePlayUI::LevelFailFtn() {
    sound::pause();
    setShown(FailPanel, owner, "FailPanel", true);
}

void GamePlayUI::RestartFtn() {
    auto& scenes = engine::Engine::current().scenes();
    scenes.loadScene(scenes.activeSceneName());
    ButtonClick::playClick();
}

void GamePlayUI::NextFtn() {
    // Level indexes count from 0, so 8 is the ninth and last level of a crop; after it the player
    // picks a crop instead of a level.
    bool lastLevel = stored::currentLevel() == lastUnlock;
    engine::Engine::current().scenes().loadScene(lastLevel ? scenes::cropSelection
                                                           : scenes::levelSelection);
    ButtonClick::playClick();
}

void GamePlayUI::MenuFtn() {
    engine::Engine::current().scenes().loadScene(scenes::mainMenu);
    ButtonClick::playClick();
}

void GamePlayUI::RateUsFtn() {
    packages::platform::openPage(build::appDetailsPrefix, build::appPackageId,
                                 packages::platform::UrlValue::PackageId);
    ButtonClick::playClick();
}

// The handler belongs to the button that shows sound is on, so pressing it turns the sound off.
// The choice is stored, and start applies it again in the next level.
void GamePlayUI::soundOnFtn() {
    store().setString(keys::sounds, values::soundOff);
    engine::AudioListener::setVolume(0);
    setShown(SoundOnBtn, owner, "SoundOnBtn", false);
    setShown(SoundOffBtn, owner, "SoundOffBtn", true);
    ButtonClick::playClick();
}

// The counterpart of soundOnFtn: the button for muted sound brings the volume back to 1.
void GamePlayUI::soundOffFtn() {
    store().setString(keys::sounds, values::soundOn);
    engine::AudioListener::setVolume(1);
    setShown(SoundOnBtn, owner, "SoundOnBtn", true);
    setShown(SoundOffBtn, owner, "SoundOffBtn", false);
    ButtonClick::playClick();
}

void GamePlayUI::EngineOn() {
    packages::vehicle::Vehicle* vehicle = packages::vehicle::current();
    // The start button stays up on this path, so the press can be repeated once a vehicle exists.
    if (!vehicle) {
        engine::log::warning("GamePlayUI: no vehicle has started; the engine button does nothing.");
        return;
    }
    vehicle->startEngine();
    // The stop button appears as soon as the start is requested, although EngineOff ignores
    // presses until engineRunning reports true.
    setShown(EngineOffBtn, owner, "EngineOffBtn", true);
    setShown(EngineOnBtn, owner, "EngineOnBtn", false);
    setShown(handPointer, owner, "handPointer", false);
    ButtonClick::playClick();
}

void GamePlayUI::EngineOff() {
    packages::vehicle::Vehicle* vehicle = packages::vehicle::current();
    // An ignored press changes no button and plays no click.
    if (!vehicle || !vehicle->engineRunning()) {
        return;
    }
    vehicle->stopEngine();
    setShown(EngineOffBtn, owner, "EngineOffBtn", false);
    setShown(EngineOnBtn, owner, "EngineOnBtn", true);
    ButtonClick::playClick();
}

// Each of the three headlight handlers hides its own button and shows the next one, so one button
// stays visible as long as the scene starts with exactly one.
void GamePlayUI::headLightOnFtn() {
    setShown(headLightOnHighBeam, owner, "headLightOnHighBeam", true);
    setShown(headLightOn, owner, "headLightOn", false);
}

void GamePlayUI::headLightHighBeamFtn() {
    setShown(headLightOff, owner, "headLightOff", true);
    setShown(headLightOnHighBeam, owner, "headLightOnHighBeam", false);
}

void GamePlayUI::headLightOffFtn() {
    setShown(headLightOff, owner, "headLightOff", false);
    setShown(headLightOn, owner, "headLightOn", true);
}

void GamePlayUI::detachBtnFtn() {
    if (backBodyDetach::instance) {
        backBodyDetach::instance->detachBody();
    } else {
        engine::log::warning("GamePlayUI: no towing rig is active; nothing to detach.");
    }
    auto* camera = engine::Engine::current().findObjectOfType<packages::vehicle::ChaseCamera>();
    // The camera step does not depend on the detach above: the view moves back even when no rig
    // was found.
    if (camera) {
        camera->distance = detachedCameraDistance;
        camera->height = detachedCameraHeight;
    } else {
        engine::log::warning("GamePlayUI: no chase camera is active; the view stays as it is.");
    }
    ButtonClick::playClick();
}

// Picks the next mode from the live flags, not from the store, so the press follows what the label
// shows. A press before justForDelay has run is kept, since the mode stored here is the one it
// will then apply.
void GamePlayUI::ChangeControlFtn() {
    auto& settings = packages::vehicle::settings();
    std::string_view mode;
    if (settings.tiltSteering) {
        settings.tiltSteering = false;
        settings.wheelSteering = true;
        mode = values::steering;
    } else if (settings.wheelSteering) {
        settings.tiltSteering = false;
        settings.wheelSteering = false;
        mode = values::buttons;
    } else {
        settings.tiltSteering = true;
        settings.wheelSteering = false;
        mode = values::tilt;
    }
    store().setString(keys::controlMode, mode);
    showControlMode();
    ButtonClick::playClick();
}

// With the wheel on and tilt off neither branch runs, and both the flags and the stored mode stay.
// justForDelay does not set that pair in a horse scene.
void GamePlayUI::ChangeHorseControlFtn() {
    auto& settings = packages::vehicle::settings();
    if (settings.tiltSteering) {
        settings.tiltSteering = false;
        settings.wheelSteering = false;
        store().setString(keys::controlMode, values::buttons);
    } else if (!settings.wheelSteering) {
        settings.tiltSteering = true;
        settings.wheelSteering = false;
        store().setString(keys::controlMode, values::tilt);
    }
    showControlMode();
    ButtonClick::playClick();
}

void GamePlayUI::brakeTractor() {
    packages::vehicle::freezeCurrent();
}

// Levels count from 1 here, unlike the stored current level, which counts from 0: index 3 is
// passed as 4 and gives 500 + 500 * 4 = 2500. Both 0 and 10 fall through to 2000.
int GamePlayUI::cashForLevel(int level) {
    if (level >= 1 && level <= 9) {
        return 500 + 500 * level;
    }
    return 2000;
}

// Separate from the reward in LevelCompleteFtn, which is taken from rewardCashText and not from
// this table.
void GamePlayUI::AddCash(int level) {
    coins::add(cashForLevel(level));
}

// Being static, it spares callers a reference to the HUD; they pass the member function to run on
// the current instance.
void GamePlayUI::endLevel(std::string_view caller, void (GamePlayUI::*end)()) {
    callPartner(instance, end, caller, "GamePlayUI in the level", "the level cannot end");
}

} // namespace game
