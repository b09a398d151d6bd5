/*
 * Loads the HUD and DrivingUI prefabs into a test engine and checks that references, button calls,
 * starting visibility and click results match the scene hierarchy. The HUD cases enter through
 * openHud(), which loads a small scene and advances it by a step; HeadlightTest builds on that by
 * adding vehicles and activating one of them. Clicks go through the UI driver, and their effects
 * are read back from the scene: lamp components, panels, the time scale and the current vehicle.
 * Object paths tie these checks to the prefabs, so renaming an object in a prefab means changing
 * its path here too.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/rigs/RigFixture.hpp"
#include "packages/vehicle/Dashboard.hpp"
#include "packages/vehicle/DrivingControls.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleLights.hpp"

#include <string>
#include <vector>

using game::GamePlayUI;
using packages::vehicle::Beam;
using packages::vehicle::Vehicle;
using packages::vehicle::VehicleLights;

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

// The time scale expected while the pause panel is open. It is tiny but not zero, and a scale of
// exactly 0 would fail the comparison in PauseAndResumeByClicks.
constexpr float paused = 0.000001f;

class HudPrefabTest : public rigtest::RigTest {
protected:
    // Steps once after loading, so callers see the HUD after its first update rather than as
    // freshly loaded data. The reference points into the loaded scene and is good only while the
    // HUD object lives.
    GamePlayUI& openHud() {
        load(hudScene);
        step();
        GamePlayUI* hud = object("HUD").getComponent<GamePlayUI>();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
};

TEST_F(HudPrefabTest, LoadsWithEveryFieldWired) {
    // Must exist before openHud() runs, so that errors logged during loading and the first step
    // are counted.
    engine::LogCapture log;
    GamePlayUI& hud = openHud();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    // One reference to verify: the object the HUD holds and the path where that object must sit.
    // The field name serves only to label a failure.
    struct Wired {
        const char* field;
        const engine::GameObject* actual;
        const char* path;
    };
    // The two text fields refer to components, so the object that owns the component is compared.
    // An unset text becomes nullptr, which shows up as a labelled mismatch in the loop instead of
    // a crash while the table is built.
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
        // Compares addresses, not names, so a reference to a similar object elsewhere in the
        // hierarchy fails, and so does an unset one.
        EXPECT_EQ(w.actual, &object(w.path)) << w.field;
    }
    EXPECT_EQ(hud.rewardCashText->text, "1500");

    // Of the three headlight buttons only HeadLightOn may be visible at the start. That matches a
    // vehicle with its lights off, because each button shows the action it offers next and not the
    // present state.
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

// Reads the calls stored on each button without clicking, so handlers such as RestartFtn or
// MenuFtn do not run and the scene stays unchanged through the loop.
TEST_F(HudPrefabTest, EveryButtonCallsItsHandler) {
    openHud();
    // The headlight buttons first call the vehicle's light action, then the HUD's own handler.
    struct Wiring {
        const char* path;
        const char* method;
        // Left null for a button with a single call. When set, it names the HeadlightSwitch method
        // that must come first, and the expected number of calls rises to two.
        const char* lightAction = nullptr;
    };
    // Paths are relative to HUD. Handlers may be shared: LevelsBtn on the fail panel calls the
    // same NextFtn as NextBtn on the complete panel.
    const std::vector<Wiring> buttons{
        {"GamePlayGUI/Pause", "PauseFtn"},
        {"GamePlayGUI/SoundOnBtn", "soundOnFtn"},
        {"GamePlayGUI/SoundOffBtn", "soundOffFtn"},
        {"GamePlayGUI/EngineOnBtn", "EngineOn"},
        {"GamePlayGUI/EngineOffBtn", "EngineOff"},
        {"GamePlayGUI/HeadLightOn", "headLightOnFtn", "lowBeam"},
        {"GamePlayGUI/HeadLightHighBeam", "headLightHighBeamFtn", "highBeam"},
        {"GamePlayGUI/HeadLightOff", "headLightOffFtn", "lightsOff"},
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
    for (const Wiring& w : buttons) {
        auto* button = object(std::string("HUD/") + w.path).getComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << w.path;
        // Checks the exact count, so a handler wired twice is caught, and stops before onClick[0]
        // or back() could read an empty list. HeadLightOn needs two entries, lowBeam and then
        // headLightOnFtn; Pause needs one.
        ASSERT_EQ(button->onClick.size(), w.lightAction ? 2u : 1u) << w.path;
        if (w.lightAction) {
            const engine::Call& light = button->onClick[0].call;
            EXPECT_EQ(light.target.get(), &object("HUD")) << w.path;
            EXPECT_EQ(light.component, "HeadlightSwitch") << w.path;
            EXPECT_EQ(light.method, w.lightAction) << w.path;
        }
        // The HUD's own handler is the last entry in both cases: index 1 after a light action,
        // index 0 without one.
        const engine::Call& call = button->onClick.back().call;
        EXPECT_EQ(call.target.get(), &object("HUD")) << w.path;
        EXPECT_EQ(call.component, "GamePlayUI") << w.path;
        EXPECT_EQ(call.method, w.method) << w.path;
    }
}

// The HUD with two tractor rigs of a level: the plain tractor shown first, the cultivator rig
// swapped in later.
class HeadlightTest : public HudPrefabTest {
protected:
    // Both rigs are loaded but only Tractor is activated here; the cultivator rig stays as its
    // prefab sets it until a test calls show().
    void openLevel() {
        openHud();
        load("objects:\n"
             "  - { prefab: Tractor, position: [0, 1.2, 0] }\n"
             "  - { prefab: TractorCultivator, position: [10, 1.2, 0] }\n");
        show("Tractor");
    }
    // The step gives the newly activated rig an update before the caller reads the current vehicle
    // or the lamps.
    void show(const std::string& rig) {
        object(rig).setActive(true);
        step();
    }
    // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed, yet its
    // remaining lines still run. The step lets the press take effect before lamps are examined.
    void click(const char* button) {
        ASSERT_TRUE(engine::ui::driver::click(std::string("HUD/GamePlayGUI/") + button));
        step();
    }
    // Both lamps of a rig: shining (with the range of the beam) or dark, glowing or not.
    void expectLamps(const std::string& rig, float range) {
        for (const char* side : {"HeadlightL", "HeadlightR"}) {
            engine::GameObject& lamp = object(rig + "/Models/" + side);
            auto* light = lamp.getComponent<engine::Light>();
            ASSERT_NE(light, nullptr) << rig << side;
            EXPECT_EQ(light->type, engine::LightType::Spot);
            EXPECT_EQ(light->isActiveAndEnabled(), range > 0) << rig << side;
            // The range is compared only for a shining lamp. A dark one is judged by being
            // inactive or disabled, whatever range value it still stores.
            if (range > 0) {
                EXPECT_FLOAT_EQ(light->range, range) << rig << side;
            }
            // The glow is recognised by the name of the material, so the lamp materials must keep
            // the names lampOn and lampOff.
            EXPECT_EQ(lamp.getComponent<engine::MeshRenderer>()->sharedMaterial()->name,
                      range > 0 ? "lampOn" : "lampOff")
                << rig << side;
        }
    }
};

TEST_F(HeadlightTest, EachButtonSwitchesTheTractorsBeamOffLowHighOff) {
    openLevel();
    auto* lights = object("Tractor/Models").getComponent<VehicleLights>();
    ASSERT_NE(lights, nullptr);
    expectLamps("Tractor", 0);
    // One press of the cycle: the button, the beam and lamp range it must give, and the button
    // that must be active afterwards.
    struct Press {
        const char* button;
        Beam beam;
        float range;
        const char* next;
    };
    // The second round proves that the cycle closes: after HeadLightOff the HeadLightOn button
    // works again and gives the low beam as before.
    for (int round = 0; round < 2; ++round) {
        // Ranges are read from the VehicleLights component, so retuning the prefab does not break
        // the test. The first entry, for example, presses HeadLightOn and expects Beam::Low,
        // lowRange on both lamps and HeadLightHighBeam as the next button.
        for (Press p : {Press{"HeadLightOn", Beam::Low, lights->lowRange, "HeadLightHighBeam"},
                        Press{"HeadLightHighBeam", Beam::High, lights->highRange, "HeadLightOff"},
                        Press{"HeadLightOff", Beam::Off, 0, "HeadLightOn"}}) {
            SCOPED_TRACE(p.button);
            click(p.button);
            EXPECT_EQ(packages::vehicle::current()->beam(), p.beam);
            expectLamps("Tractor", p.range);
            EXPECT_TRUE(object(std::string("HUD/GamePlayGUI/") + p.next).activeSelf());
        }
    }
    EXPECT_LT(lights->highSpotAngle, lights->lowSpotAngle) << "the high beam is the narrow one";
    EXPECT_GT(lights->highRange, lights->lowRange);
}

// The high beam chosen on the first tractor must appear on the new rig without another click, and
// later clicks must reach the new rig alone.
TEST_F(HeadlightTest, TheLightsFollowTheCurrentVehicleAfterARigSwap) {
    openLevel();
    click("HeadLightOn");
    click("HeadLightHighBeam");
    object("Tractor").setActive(false);
    show("TractorCultivator_Combined");

    // Establishes that the swap really changed the current vehicle, since the lamp checks below
    // depend on it.
    ASSERT_EQ(packages::vehicle::current(),
              object("TractorCultivator_Combined").getComponent<Vehicle>());
    float high =
        object("TractorCultivator_Combined/Models").getComponent<VehicleLights>()->highRange;
    expectLamps("TractorCultivator_Combined", high);
    // The old rig is hidden, but this also demands the lampOff material, so its lamps must really
    // have been switched off.
    expectLamps("Tractor", 0);

    // The cycle goes on from where it stood before the swap: the high beam was on, so HeadLightOff
    // is the next button.
    click("HeadLightOff");
    expectLamps("TractorCultivator_Combined", 0);
    click("HeadLightOn");
    expectLamps(
        "TractorCultivator_Combined",
        object("TractorCultivator_Combined/Models").getComponent<VehicleLights>()->lowRange);
    expectLamps("Tractor", 0);
}

TEST_F(HeadlightTest, AHorseHasNoLightsAndItsLightActionsDoNothing) {
    openHud();
    load("objects:\n  - { prefab: Horse, position: [0, 1.2, 0] }\n");
    show("Rider_Horse");
    Vehicle* horse = object("Rider_Horse").getComponent<Vehicle>();
    ASSERT_EQ(packages::vehicle::current(), horse);
    EXPECT_EQ(object("Rider_Horse").getComponentInChildren<engine::Light>(true), nullptr);
    // Clicks follow the usual cycle order, because each press brings up the next button. The beam
    // must stay off after every one, even though the HUD goes through its button changes.
    for (const char* button : {"HeadLightOn", "HeadLightHighBeam", "HeadLightOff"}) {
        click(button);
        EXPECT_EQ(horse->beam(), Beam::Off) << button;
    }
}

// There is no step between a click and its checks, so both handlers must change the panels and the
// time scale at once. Resuming has to bring the scale back to exactly the normal 1.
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
    // The control fields are component references, so their owning objects are compared with the
    // expected paths. This catches two buttons of the same type being swapped, such as left and
    // right.
    EXPECT_EQ(&controls->gasButton->gameObject(), &object("DrivingUI/GasBtn"));
    EXPECT_EQ(&controls->brakeButton->gameObject(), &object("DrivingUI/BrakeBtn"));
    EXPECT_EQ(&controls->leftButton->gameObject(), &object("DrivingUI/LeftBtn"));
    EXPECT_EQ(&controls->rightButton->gameObject(), &object("DrivingUI/RightBtn"));
    EXPECT_EQ(&controls->steeringWheel->gameObject(), &object("DrivingUI/SteeringWheel"));

    auto* dashboard = object("DrivingUI").getComponent<packages::vehicle::Dashboard>();
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(&dashboard->speedText->gameObject(), &object("DrivingUI/Dashboard/SpeedText"));
    EXPECT_EQ(&dashboard->gearText->gameObject(), &object("DrivingUI/Dashboard/GearText"));
    // The needle is a reference to an object, not to a component, and is therefore compared
    // directly.
    EXPECT_EQ(dashboard->needle.get(), &object("DrivingUI/Dashboard/Needle"));
    EXPECT_NE(object("DrivingUI/CameraBtn").getComponent<engine::ui::Button>(), nullptr);

    // The pedal is reachable on screen, so the vehicle can read it held.
    auto pointer = engine::ui::driver::press("DrivingUI/GasBtn");
    // The press yields a pointer only if it succeeds. That same pointer must be passed to
    // release(), which ends the hold checked below.
    ASSERT_TRUE(pointer.has_value());
    EXPECT_TRUE(controls->gasButton->held());
    engine::ui::driver::release(*pointer);
    EXPECT_FALSE(controls->gasButton->held());
}

} // namespace
