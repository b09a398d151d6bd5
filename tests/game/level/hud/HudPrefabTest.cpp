#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/rigs/RigFixture.hpp"
#include "packages/vehicle/Dashboard.hpp"
#include "packages/vehicle/DrivingControls.hpp"

#include <string>
#include <vector>

using game::GamePlayUI;

namespace {

// The HUD needs the click object at start; the prefab brings everything else.
constexpr const char* hudScene = R"(
objects:
  - name: ButtonClick
    components:
      - type: AudioSource
        fields: { playOnAwake: false }
      - type: ButtonClick
        fields: { clickSound: click }
  - prefab: HUD
)";

constexpr float paused = 0.000001f;

class HudPrefabTest : public rigtest::RigTest {
protected:
    GamePlayUI& openHud() {
        load(hudScene);
        step();
        GamePlayUI* hud = object("HUD").getComponent<GamePlayUI>();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
};

TEST_F(HudPrefabTest, LoadsWithEveryFieldWired) {
    engine::LogCapture log;
    GamePlayUI& hud = openHud();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    struct Wired {
        const char* field;
        const engine::GameObject* actual;
        const char* path;
    };
    const std::vector<Wired> fields{
        {"SoundOnBtn", hud.SoundOnBtn.get(), "HUD/GamePlayGUI/SoundOnBtn"},
        {"SoundOffBtn", hud.SoundOffBtn.get(), "HUD/GamePlayGUI/SoundOffBtn"},
        {"GamePlayGUI", hud.GamePlayGUI.get(), "HUD/GamePlayGUI"},
        {"PausePanel", hud.PausePanel.get(), "HUD/Panels/PausePanel"},
        {"CompletePanel", hud.CompletePanel.get(), "HUD/Panels/CompletePanel"},
        {"FailPanel", hud.FailPanel.get(), "HUD/Panels/FailPanel"},
        {"headLightOn", hud.headLightOn.get(), "HUD/GamePlayGUI/HeadLightOn"},
        {"headLightOnHighBeam", hud.headLightOnHighBeam.get(), "HUD/GamePlayGUI/HeadLightHighBeam"},
        {"headLightOff", hud.headLightOff.get(), "HUD/GamePlayGUI/HeadLightOff"},
        {"EngineOnBtn", hud.EngineOnBtn.get(), "HUD/GamePlayGUI/EngineOnBtn"},
        {"EngineOffBtn", hud.EngineOffBtn.get(), "HUD/GamePlayGUI/EngineOffBtn"},
        {"handPointer", hud.handPointer.get(), "HUD/GamePlayGUI/EngineHandPointer"},
        {"cashText", hud.cashText ? &hud.cashText->gameObject() : nullptr,
         "HUD/GamePlayGUI/CoinBox/CashText"},
        {"rewardCashText", hud.rewardCashText ? &hud.rewardCashText->gameObject() : nullptr,
         "HUD/Panels/CompletePanel/RewardCashText"},
    };
    for (const Wired& w : fields) {
        EXPECT_EQ(w.actual, &object(w.path)) << w.field;
    }
    EXPECT_EQ(hud.rewardCashText->text, "1500");

    for (const char* hidden :
         {"HUD/Panels/PausePanel", "HUD/Panels/CompletePanel", "HUD/Panels/FailPanel",
          "HUD/GamePlayGUI/EngineHandPointer", "HUD/GamePlayGUI/HeadLightHighBeam",
          "HUD/GamePlayGUI/HeadLightOff", "HUD/GamePlayGUI/Progress/ProgressIcon",
          "HUD/GamePlayGUI/LowerBtn", "HUD/GamePlayGUI/RaiseBtn", "HUD/GamePlayGUI/DetachBtn",
          "HUD/GamePlayGUI/DetachHand"}) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    for (const char* visible :
         {"HUD/GamePlayGUI", "HUD/GamePlayGUI/HeadLightOn", "HUD/GamePlayGUI/EngineOnBtn",
          "HUD/GamePlayGUI/SkipBtn", "HUD/GamePlayGUI/TimerText"}) {
        EXPECT_TRUE(shown(visible)) << visible;
    }
    EXPECT_EQ(object("HUD/GamePlayGUI/Progress").getComponent<engine::ui::Text>()->text, "00%");
    // Under the fade overlay (10) the HUD, above it the panels.
    EXPECT_LT(object("HUD/GamePlayGUI").getComponent<engine::ui::Canvas>()->sortOrder, 10);
    EXPECT_GT(object("HUD/Panels").getComponent<engine::ui::Canvas>()->sortOrder, 10);
}

TEST_F(HudPrefabTest, EveryButtonCallsItsHandler) {
    openHud();
    const std::vector<std::pair<const char*, const char*>> buttons{
        {"GamePlayGUI/Pause", "PauseFtn"},
        {"GamePlayGUI/SoundOnBtn", "soundOnFtn"},
        {"GamePlayGUI/SoundOffBtn", "soundOffFtn"},
        {"GamePlayGUI/EngineOnBtn", "EngineOn"},
        {"GamePlayGUI/EngineOffBtn", "EngineOff"},
        {"GamePlayGUI/HeadLightOn", "headLightOnFtn"},
        {"GamePlayGUI/HeadLightHighBeam", "headLightHighBeamFtn"},
        {"GamePlayGUI/HeadLightOff", "headLightOffFtn"},
        {"GamePlayGUI/ControlBtn", "ChangeControlFtn"},
        {"GamePlayGUI/DetachBtn", "detachBtnFtn"},
        {"Panels/PausePanel/ResumeBtn", "ResumeFtn"},
        {"Panels/PausePanel/RestartBtn", "RestartFtn"},
        {"Panels/PausePanel/MenuBtn", "MenuFtn"},
        {"Panels/CompletePanel/NextBtn", "NextFtn"},
        {"Panels/CompletePanel/RestartBtn", "RestartFtn"},
        {"Panels/CompletePanel/MenuBtn", "MenuFtn"},
        {"Panels/CompletePanel/RateBtn", "RateUsFtn"},
        {"Panels/FailPanel/RestartBtn", "RestartFtn"},
        {"Panels/FailPanel/LevelsBtn", "NextFtn"},
        {"Panels/FailPanel/MenuBtn", "MenuFtn"},
    };
    for (const auto& [path, method] : buttons) {
        auto* button = object(std::string("HUD/") + path).getComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_EQ(button->onClick.size(), 1u) << path;
        const engine::Call& call = button->onClick[0].call;
        EXPECT_EQ(call.target.get(), &object("HUD")) << path;
        EXPECT_EQ(call.component, "GamePlayUI") << path;
        EXPECT_EQ(call.method, method) << path;
    }
}

TEST_F(HudPrefabTest, PauseAndResumeByClicks) {
    openHud();
    ASSERT_TRUE(engine::ui::driver::click("HUD/GamePlayGUI/Pause"));
    EXPECT_TRUE(shown("HUD/Panels/PausePanel"));
    EXPECT_FALSE(shown("HUD/GamePlayGUI"));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), paused);

    ASSERT_TRUE(engine::ui::driver::click("HUD/Panels/PausePanel/ResumeBtn"));
    EXPECT_FALSE(shown("HUD/Panels/PausePanel"));
    EXPECT_TRUE(shown("HUD/GamePlayGUI"));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
}

TEST_F(HudPrefabTest, DrivingUiLoadsWithItsControlsBound) {
    engine::LogCapture log;
    load("objects:\n  - prefab: DrivingUI\n");
    step();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    auto* controls = object("DrivingUI").getComponent<packages::vehicle::DrivingControls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(&controls->gasButton->gameObject(), &object("DrivingUI/GasBtn"));
    EXPECT_EQ(&controls->brakeButton->gameObject(), &object("DrivingUI/BrakeBtn"));
    EXPECT_EQ(&controls->leftButton->gameObject(), &object("DrivingUI/LeftBtn"));
    EXPECT_EQ(&controls->rightButton->gameObject(), &object("DrivingUI/RightBtn"));
    EXPECT_EQ(&controls->steeringWheel->gameObject(), &object("DrivingUI/SteeringWheel"));

    auto* dashboard = object("DrivingUI").getComponent<packages::vehicle::Dashboard>();
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(&dashboard->speedText->gameObject(), &object("DrivingUI/Dashboard/SpeedText"));
    EXPECT_EQ(&dashboard->gearText->gameObject(), &object("DrivingUI/Dashboard/GearText"));
    EXPECT_EQ(dashboard->needle.get(), &object("DrivingUI/Dashboard/Needle"));
    EXPECT_NE(object("DrivingUI/CameraBtn").getComponent<engine::ui::Button>(), nullptr);

    // The pedal is reachable on screen, so the vehicle can read it held.
    auto pointer = engine::ui::driver::press("DrivingUI/GasBtn");
    ASSERT_TRUE(pointer.has_value());
    EXPECT_TRUE(controls->gasButton->held());
    engine::ui::driver::release(*pointer);
    EXPECT_FALSE(controls->gasButton->held());
}

} // namespace
