/*
 * Plays the cultivation level, and separately a look at the tractor's headlights at dusk. level2
 * goes through the whole job: hitch, plough, unhitch, park. level2Headlights stays where the level
 * starts and only switches lamps and takes pictures. driveToTheImplement is the opening that the
 * other towed-implement levels use too. The helpers look up the HUD text and the ground patches
 * afresh at each call, so conditions follow the game as it plays.
 */
#include "levelbot/Level2.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/Graphic.hpp"

#include <cstdlib>

namespace levelbot {

namespace {

// The field's progress text ("42%").
std::string fieldProgress() {
    engine::GameObject* o = engine::Engine::current().find("HUD/GamePlayGUI/Progress");
    engine::ui::Text* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "";
}

// atoi reads the leading digits and drops the percent sign: "42%" gives 42. Text that does not
// begin with a number gives 0.
int percent() {
    return std::atoi(fieldProgress().c_str());
}

std::size_t ploughPatches() {
    return engine::Engine::current().findGameObjectsWithTag("cultFields").size();
}

Step shows(std::string path) {
    return check([path] { return shown(path); }, path + " shown");
}

Step hides(std::string path) {
    return check([path] { return !shown(path); }, path + " hidden");
}

} // namespace

void driveToTheImplement(Script& s, DrivingBot& bot, const std::string& rig) {
    // Appends to the caller's script and leaves the go-to-land panel open, so the caller's steps
    // go on by closing it. The rig is checked only after that panel has shown, because the swap
    // takes some time and shows has no waiting time of its own. rig is copied into the step, so
    // the caller's string need not outlive this call.
    s.then("the intro hands over", waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("the attach arrows", shows("Arrows/Attach"))
        .then("engine on", tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("the engine starts", wait(1.1f))
        // The driving controls go the moment the tractor touches the implement.
        .then("to the implement in the shed", bot.driveThrough({{6, 0}, {22, 5}, {22, 16}}, 15, 40,
                                                               [] { return !shown("DrivingUI"); }))
        .then("the swap", waitShown("HUD/Dialogs/GoToLandPanel", 5))
        .then("the combined rig", shows(rig));
}

Script level2(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    auto pictureOf = [picture](std::string name) {
        return act([picture, name] {
            if (picture) {
                picture(name);
            }
        });
    };
    // The come-back panel is the game's own sign that the field is finished, so the second field
    // drive ends on it and the percentage is checked afterwards.
    auto ploughed = [] { return shown("HUD/Dialogs/ComeBackPanel"); };
    std::vector<DrivingBot::Point> lap{{60, 86}, {61, 134}, {29, 134}, {29, 86}};

    Script s;
    driveToTheImplement(s, bot, "TractorCultivator_Combined");
    // The furrow patches must be counted before the come-back dialog is tapped, when there are
    // more than 1000 of them. After the tap the ploughed surface takes their place, and one frame
    // later the count must be 0. The cultivator is lowered only once in the field and raised again
    // before the drive back to the shed.
    s.then("the plain tractor gone", hides("Tractor"))
        .then("the parked cultivator gone", hides("ParkedCultivator"))
        .then("go-to-land dialog", tap("HUD/Dialogs/GoToLandPanel/OkBtn"))
        .then("the field arrows", shows("Arrows/Field"))
        .then("up the farm road into the field",
              bot.driveThrough({{14, 3}, {3, 20}, {3, 95}, {15, 99}, {30, 105}}, 25, 60))
        .then("the progress", shows("HUD/GamePlayGUI/Progress"))
        .then("cultivator down", tap("HUD/GamePlayGUI/LowerBtn"))
        .then("the raise button", shows("HUD/GamePlayGUI/RaiseBtn"))
        .then("half the field", bot.driveThrough(
                                    lap, 16, 120, [] { return percent() >= 50; }, 4, true))
        .then("picture", pictureOf("field-half"))
        .then("the rest of the field", bot.driveThrough(lap, 16, 120, ploughed, 4, true))
        .then("the field ploughed",
              check([] { return fieldProgress() == "100%"; }, "the progress at 100%"))
        .then("the furrows laid", check([] { return ploughPatches() > 1000; },
                                        "more than a thousand worked-ground patches"))
        .then("come-back dialog", tap("HUD/Dialogs/ComeBackPanel/OkBtn"))
        .then("the ploughed surface", shows("CultivatedSurface"))
        .then("the progress put away", hides("HUD/GamePlayGUI/Progress"))
        .then("the detach arrows", shows("Arrows/Detach"))
        .then("a frame", wait(0.02f))
        .then("the patches replaced", check([] { return ploughPatches() == 0; }, "no patches"))
        .then("cultivator up", tap("HUD/GamePlayGUI/RaiseBtn"))
        // In forwards: the tines reach the zone and the detach button shows.
        .then("back to the shed",
              bot.driveThrough(fieldToShed(19.5f), 25, 90,
                               [] { return shown("HUD/GamePlayGUI/DetachBtn"); }))
        .then("stand", bot.stop())
        .then("the detach button", waitShown("HUD/GamePlayGUI/DetachBtn", 1))
        .then("held in the zone", wait(1.1f))
        .then("detach", tap("HUD/GamePlayGUI/DetachBtn"))
        .then("go-to-garage dialog", tap("HUD/Dialogs/GoGaragePanel/OkBtn"))
        .then("the finish armed", shows("Finish"))
        .then("the park arrows", shows("Arrows/Park"))
        .then("out of the shed", bot.reverse(12, 20))
        .then("into the garage", bot.driveThrough({{10, 4}, {-14, 4}, {-22, 9}, {-22, 17}}, 15, 40,
                                                  [] { return shown("HUD/Panels/CompletePanel"); }))
        .then("the complete panel", waitShown("HUD/Panels/CompletePanel", 1))
        .then("picture", pictureOf("complete"));
    return s;
}

constexpr const char* aheadCamera = "AheadCamera";

// The implement is never fetched here, so the plain "Tractor" object is still in the scene; in
// level2 it is hidden after the swap. The steps that read the lamp and place the camera rely on
// that.
Script level2Headlights(std::function<void(const std::string&)> picture) {
    // Dusk: the sun low and weak and the ambient light dim, so the beam shows on the ground.
    auto dusk = [] {
        // Changes the live sun and the current render settings. No later step puts them back, so
        // the lights-off picture is taken at dusk as well and can be compared with the others.
        engine::Engine& e = engine::Engine::current();
        if (engine::GameObject* sun = e.find("Sun")) {
            sun->getComponent<engine::Light>()->intensity = 0.08f;
        }
        engine::RenderSettings::current().ambientColor = {0.1f, 0.1f, 0.14f, 1};
    };
    // Judges by the left lamp alone. The light must be active and enabled, and a lamp that is not
    // found counts as dark.
    auto beamLit = [] {
        engine::GameObject* lamp = engine::Engine::current().find("Tractor/Models/HeadlightL");
        engine::Light* light = lamp ? lamp->getComponent<engine::Light>() : nullptr;
        return light && light->isActiveAndEnabled();
    };
    auto lookFromAhead = [] {
        engine::Engine& e = engine::Engine::current();
        engine::Transform& tractor = e.find("Tractor")->transform();
        engine::GameObject& view = e.createObject(aheadCamera);
        // Seven units ahead along the tractor's own forward direction, then an offset in world
        // axes. For a tractor at the origin facing +z the camera stands at (1.5, 1.6, 7) and looks
        // back at (0, 1, 0), a point one unit above the tractor's position.
        engine::Vec3 at =
            tractor.position() + tractor.forward() * 7.0f + engine::Vec3(1.5f, 1.6f, 0);
        view.transform().setPosition(at);
        view.transform().lookAt(tractor.position() + engine::Vec3(0, 1, 0));
        view.addComponent<engine::Camera>().depth = 50;
    };
    Script s;
    s.then("the intro hands over", waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("dusk", act(dusk))
        .then("low beam", tap("HUD/GamePlayGUI/HeadLightOn"))
        .then("the lights on", check(beamLit, "the tractor's headlights on"))
        .then("picture", pictureOf(picture, "low-beam"))
        .then("high beam", tap("HUD/GamePlayGUI/HeadLightHighBeam"))
        .then("picture", pictureOf(picture, "high-beam"))
        // A passer-by's view from the road ahead, for the lamps themselves: the chase camera
        // only ever sees the tractor's back.
        .then("the view from ahead", act(lookFromAhead))
        .then("picture", pictureOf(picture, "lamps"))
        .then("back behind the tractor", act([] {
                  // Finds the camera object by name again, since the reference made in
                  // lookFromAhead ended with that step. Both use the aheadCamera constant, so the
                  // names cannot drift apart. It has to run after the lamps picture and before the
                  // lights-off one, which is taken from behind.
                  engine::Engine::current().destroy(*engine::Engine::current().find(aheadCamera));
              }))
        .then("lights off", tap("HUD/GamePlayGUI/HeadLightOff"))
        .then("the lights off", check([beamLit] { return !beamLit(); }, "the headlights off"))
        .then("picture", pictureOf(picture, "lights-off"));
    return s;
}

} // namespace levelbot
