#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <string>
#include <vector>

namespace game {

// The main menu: play and garage lead to the garage; the settings panel chooses the control
// mode; the sound buttons, the more dialog with the two store pages, and the quit dialog. Its
// start puts the driving controls on screen for the run and makes the next level visit a first.
class MainMenu : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SettingPanel;
    // Hidden while the settings panel is open.
    engine::Ref<engine::GameObject> ButtonPack;
    engine::Ref<engine::GameObject> steerTick;
    engine::Ref<engine::GameObject> tiltTick;
    engine::Ref<engine::GameObject> buttonsTick;
    // As read at start; the buttons do not change it.
    std::string controlMode;
    engine::Ref<engine::GameObject> moreDlg;
    engine::Ref<engine::GameObject> QuitDlg;
    engine::Ref<engine::GameObject> SoundOnBtn;
    engine::Ref<engine::GameObject> SoundOffBtn;
    std::vector<engine::Ref<engine::Animator>> uiAnims;
    // Hidden while the more dialog is open.
    engine::Ref<engine::GameObject> PanelGroup;
    // The bottom bar, hidden while the more or the quit dialog is open.
    engine::Ref<engine::GameObject> buttonPack;

    void playbtnFtn();
    void garageFtn();
    void soundOnFtn();
    void soundOffFtn();
    void SteeringBtnFtn();
    void TiltBtnFtn();
    void ButtonsBtnFtn();
    void SettingButton();
    void XButton();
    void moreDlgOpenFtn();
    void moreDlgCloseFtn();
    void moreLinkFtn();
    void rateUsFtn();
    void showQuitDlgFtn();
    void closeQuitDlgFtn();
    void quitYesFtn();
    void quitNoFtn();

    static void reflect(engine::TypeBuilder<MainMenu>& t);

protected:
    void start() override;
    void update() override;

private:
    void showSound(bool on);
};

} // namespace game
