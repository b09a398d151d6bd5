#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

#include <string_view>

namespace game {

// The head-up display of a level and the only place where a level ends. It keeps the coin label,
// the sound, engine and headlight buttons and the control mode, pauses and resumes (also from the
// back key), and owns the pause, complete and fail panels. Other level code ends a level only
// through LevelCompleteFtn and LevelFailFtn. An empty object or text field is a scene fault: it
// is logged and that step is skipped.
class GamePlayUI : public engine::Behaviour {
public:
    // The running level's HUD, set when it starts.
    static inline engine::StaticRef<GamePlayUI> instance;

    // The stored control mode is applied this long after the scene starts (scaled seconds).
    static constexpr float controlDelay = 0.5f;
    // The music under the level.
    static constexpr float musicVolume = 0.05f;
    // The chase camera after an implement is left behind.
    static constexpr float detachedCameraDistance = 7;
    static constexpr float detachedCameraHeight = 4;

    engine::Ref<engine::GameObject> SoundOnBtn;
    engine::Ref<engine::GameObject> SoundOffBtn;
    // Root of the HUD; hidden while the pause or complete panel is up.
    engine::Ref<engine::GameObject> GamePlayGUI;
    engine::Ref<engine::GameObject> PausePanel;
    engine::Ref<engine::GameObject> CompletePanel;
    engine::Ref<engine::GameObject> FailPanel;
    engine::Ref<engine::GameObject> headLightOn;
    engine::Ref<engine::GameObject> headLightOnHighBeam;
    engine::Ref<engine::GameObject> headLightOff;
    engine::Ref<engine::GameObject> EngineOnBtn;
    engine::Ref<engine::GameObject> EngineOffBtn;
    // Points at the engine start button until the engine is first started.
    engine::Ref<engine::GameObject> handPointer;
    engine::Ref<engine::ui::Text> cashText;
    // The level's reward: a decimal integer set per level in the scene.
    engine::Ref<engine::ui::Text> rewardCashText;
    // The control-mode button's label: the steering in use (Tilt, Steering, Buttons) once the
    // stored mode is applied.
    engine::Ref<engine::ui::Text> controlModeLabel;

    void PauseFtn();
    void ResumeFtn();
    // Pays the reward and raises the crop's unlock counter; a reward text that is no 32-bit
    // integer leaves the level completed and paused but pays and unlocks nothing.
    void LevelCompleteFtn();
    // The fail panel over the still-shown HUD.
    void LevelFailFtn();

    void RestartFtn();
    void NextFtn();
    void MenuFtn();
    void RateUsFtn();
    void soundOnFtn();
    void soundOffFtn();
    void EngineOn();
    // Only while the engine runs; during its start nothing happens.
    void EngineOff();
    // The headlight button cycles on, high beam, off; the lights are switched by the vehicle,
    // through the button's own click list.
    void headLightOnFtn();
    void headLightHighBeamFtn();
    void headLightOffFtn();
    void detachBtnFtn();
    // Tilt, Steering, Buttons, Tilt again.
    void ChangeControlFtn();
    // Horse levels have no wheel: Tilt and Buttons only.
    void ChangeHorseControlFtn();
    // Freezes the current vehicle; nothing here releases it.
    void brakeTractor();
    // Level 1 to 9 give 1000 to 5000 in steps of 500; any other value 2000.
    void AddCash(int level);

    // Ends the running level with LevelCompleteFtn or LevelFailFtn for another behaviour; without
    // a HUD in the level the caller is logged as unable to end it.
    static void endLevel(std::string_view caller, void (GamePlayUI::*end)());

    // The coins AddCash pays for a level.
    static int cashForLevel(int level);

    static void reflect(engine::TypeBuilder<GamePlayUI>& t);

protected:
    void start() override;
    void update() override;

private:
    // Applies the stored control mode to the vehicle controller.
    void justForDelay();
    void showControlMode();
    void onBackKey();
};

} // namespace game
