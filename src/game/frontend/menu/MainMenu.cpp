/*
 * Runs the main menu: start brings the stored control mode and sound setting onto the screen and
 * into the engine, and the buttons then write changes straight back to the store. Panels and
 * dialogs are opened by showing one object and hiding the ones behind it, and each close method
 * reverses its opener. The back key is routed through those same open and close methods, so it
 * leaves the screen in the same state as the buttons do.
 */
#include "game/frontend/menu/MainMenu.hpp"

#include "engine/audio/AudioListener.hpp"
#include "game/frontend/Screens.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/services/BuildSettings.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

namespace game {

namespace {

using Self = MainMenu;

constexpr std::string_view owner = "MainMenu";

void click() {
    ButtonClick::playClick();
}

} // namespace

void MainMenu::reflect(engine::TypeBuilder<MainMenu>& t) {
    t.field("SettingPanel", &Self::SettingPanel)
        .field("ButtonPack", &Self::ButtonPack)
        .field("steerTick", &Self::steerTick)
        .field("tiltTick", &Self::tiltTick)
        .field("buttonsTick", &Self::buttonsTick)
        .field("controlMode", &Self::controlMode)
        .field("moreDlg", &Self::moreDlg)
        .field("QuitDlg", &Self::QuitDlg)
        .field("SoundOnBtn", &Self::SoundOnBtn)
        .field("SoundOffBtn", &Self::SoundOffBtn)
        .field("uiAnims", &Self::uiAnims)
        .field("PanelGroup", &Self::PanelGroup)
        .field("buttonPack", &Self::buttonPack)
        .method("playbtnFtn", &Self::playbtnFtn)
        .method("garageFtn", &Self::garageFtn)
        .method("soundOnFtn", &Self::soundOnFtn)
        .method("soundOffFtn", &Self::soundOffFtn)
        .method("SteeringBtnFtn", &Self::SteeringBtnFtn)
        .method("TiltBtnFtn", &Self::TiltBtnFtn)
        .method("ButtonsBtnFtn", &Self::ButtonsBtnFtn)
        .method("SettingButton", &Self::SettingButton)
        .method("XButton", &Self::XButton)
        .method("moreDlgOpenFtn", &Self::moreDlgOpenFtn)
        .method("moreDlgCloseFtn", &Self::moreDlgCloseFtn)
        .method("moreLinkFtn", &Self::moreLinkFtn)
        .method("rateUsFtn", &Self::rateUsFtn)
        .method("showQuitDlgFtn", &Self::showQuitDlgFtn)
        .method("closeQuitDlgFtn", &Self::closeQuitDlgFtn)
        .method("quitYesFtn", &Self::quitYesFtn)
        .method("quitNoFtn", &Self::quitNoFtn);
}

void MainMenu::start() {
    // The vehicle settings are shared, not owned by this screen, so the input type chosen here
    // outlasts the menu object.
    packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Mobile;
    // The braces follow the order of ControlTicks: steer, tilt, buttons, owner. Swapping two would
    // compile and light the wrong tick.
    controlMode = screens::showStoredControlMode({steerTick, tiltTick, buttonsTick, owner});

    auto& store = screens::store();
    std::string sounds = store.getString(keys::sounds);
    // Any text other than the two known ones becomes on and is stored, so from here the key holds
    // one of the two.
    if (sounds != values::soundOn && sounds != values::soundOff) {
        store.setString(keys::sounds, values::soundOn);
        sounds = values::soundOn;
    }
    bool on = sounds == values::soundOn;
    // The volume is set on every start, so the listener matches the stored setting and not
    // whatever it held before.
    engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
    showSound(on);

    // Both keys are reset each time the menu starts, so values left from an earlier round do not
    // carry over.
    store.setString(keys::secondLoadTex, values::nothing);
    store.setString(keys::secondTex, values::nothing);
    screens::setTimeScale(1);
}

// The quit dialog closes before the more dialog; the settings panel is not a dialog here.
void MainMenu::update() {
    if (!screens::backKeyReleased()) {
        return;
    }
    // With no dialog open the back key asks about quitting; pressed again it closes that question,
    // so the key alone does not quit.
    if (screens::isShown(QuitDlg)) {
        closeQuitDlgFtn();
    } else if (screens::isShown(moreDlg)) {
        moreDlgCloseFtn();
    } else {
        showQuitDlgFtn();
    }
}

// The two buttons show opposite states, so one of them is visible at a time. Each is named for the
// current state, not for what pressing it does.
void MainMenu::showSound(bool on) {
    setShown(SoundOnBtn, owner, "SoundOnBtn", on);
    setShown(SoundOffBtn, owner, "SoundOffBtn", !on);
}

void MainMenu::playbtnFtn() {
    click();
    screens::load(scenes::garage);
}

void MainMenu::garageFtn() {
    click();
    screens::load(scenes::garage);
}

// Handles the button shown while sound is on, so pressing it turns sound off. The click comes
// after the volume change and is played under the new volume.
void MainMenu::soundOnFtn() {
    screens::store().setString(keys::sounds, values::soundOff);
    engine::AudioListener::setVolume(0);
    showSound(false);
    click();
}

// The reverse of soundOnFtn: volume is restored before the click, so the click is not muted by the
// old setting.
void MainMenu::soundOffFtn() {
    screens::store().setString(keys::sounds, values::soundOn);
    engine::AudioListener::setVolume(1);
    showSound(true);
    click();
}

void MainMenu::SteeringBtnFtn() {
    screens::chooseControlMode(values::steering, {steerTick, tiltTick, buttonsTick, owner});
}

void MainMenu::TiltBtnFtn() {
    screens::chooseControlMode(values::tilt, {steerTick, tiltTick, buttonsTick, owner});
}

void MainMenu::ButtonsBtnFtn() {
    screens::chooseControlMode(values::buttons, {steerTick, tiltTick, buttonsTick, owner});
}

// ButtonPack and buttonPack are two separate fields that differ only in case: the settings panel
// swaps with ButtonPack, while the dialogs hide buttonPack.
void MainMenu::SettingButton() {
    setShown(SettingPanel, owner, "SettingPanel", true);
    click();
    setShown(ButtonPack, owner, "ButtonPack", false);
}

void MainMenu::XButton() {
    setShown(SettingPanel, owner, "SettingPanel", false);
    click();
    setShown(ButtonPack, owner, "ButtonPack", true);
}

// Hides both the panel group and the button pack; moreDlgCloseFtn must show the same two again, or
// the menu would stay without them.
void MainMenu::moreDlgOpenFtn() {
    click();
    setShown(moreDlg, owner, "moreDlg", true);
    setShown(PanelGroup, owner, "PanelGroup", false);
    setShown(buttonPack, owner, "buttonPack", false);
}

void MainMenu::moreDlgCloseFtn() {
    click();
    setShown(moreDlg, owner, "moreDlg", false);
    setShown(PanelGroup, owner, "PanelGroup", true);
    setShown(buttonPack, owner, "buttonPack", true);
}

void MainMenu::moreLinkFtn() {
    click();
    // The page address is the fixed prefix with the developer id, and the last argument tells
    // openPage which kind of value it is given.
    packages::platform::openPage(build::developerIdPagePrefix, build::developerId,
                                 packages::platform::UrlValue::DeveloperId);
}

// The game's own page is fixed at build time; the platform is not asked for the package.
void MainMenu::rateUsFtn() {
    click();
    packages::platform::openPage(build::appDetailsPrefix, build::appPackageId,
                                 packages::platform::UrlValue::PackageId);
}

// Hides just buttonPack and leaves PanelGroup as it is, unlike the more dialog.
void MainMenu::showQuitDlgFtn() {
    setShown(QuitDlg, owner, "QuitDlg", true);
    setShown(buttonPack, owner, "buttonPack", false);
    click();
}

void MainMenu::closeQuitDlgFtn() {
    setShown(QuitDlg, owner, "QuitDlg", false);
    setShown(buttonPack, owner, "buttonPack", true);
    click();
}

void MainMenu::quitYesFtn() {
    click();
    packages::platform::requestQuit();
}

// Takes the same path as the back key, so the dialog closes, the buttons return and one click
// plays.
void MainMenu::quitNoFtn() {
    closeQuitDlgFtn();
}

} // namespace game
