/*
 * Brings the vehicle up to speed with the bot's on-screen buttons, throws it into a slide with two
 * keys, stops it and counts the marks left on the ground. The drive lets go of its buttons when
 * the speed is reached, so they don't work against the keys. The keys stay down across steps until
 * the matching release.
 */
#include "levelbot/HardTurn.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/Vehicle.hpp"

namespace levelbot {

namespace {

void hold(engine::Key key, bool down) {
    engine::Input& in = engine::Engine::current().input();
    down ? in.pressKey(key) : in.releaseKey(key);
}

std::size_t skidMarks() {
    engine::GameObject* marks = engine::Engine::current().find("SkidMarks");
    std::size_t shown = 0;
    // The loop condition also covers a missing parent object, which counts as no marks and fails
    // the script's check.
    for (std::size_t i = 0; marks && i < marks->childCount(); ++i) {
        shown += marks->child(i)->activeSelf() ? 1 : 0;
    }
    return shown;
}

} // namespace

Script hardTurn(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    auto fast = [] {
        packages::vehicle::Vehicle* v = packages::vehicle::current();
        // False while there is no vehicle, so the drive then runs on to its own limit of 20
        // seconds.
        return v && v->speed() > 30;
    };
    // Right and the handbrake: the desktop keys beside the on-screen controls.
    auto turn = [](bool down) {
        // The step only changes the keys; how long they are held is set by the wait between the
        // two turn steps.
        return act([down] {
            hold(engine::Key::D, down);
            hold(engine::Key::Space, down);
        });
    };
    Script s;
    s.then("the intro hands over", waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("engine on", tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("the engine starts", wait(1.1f))
        .then("up to speed across the yard", bot.driveThrough({{0, 20}}, 30, 20, fast))
        .then("the handbrake turn", turn(true))
        .then("sliding", wait(1.2f))
        .then("the wheels let go", turn(false))
        .then("stand", bot.stop())
        .then("the yard's dust settles over the tracks", wait(2.5f))
        .then("the tracks laid",
              check([] { return skidMarks() > 10; }, "more than ten skid marks on the ground"))
        .then("picture", pictureOf(picture, "skid-marks"));
    return s;
}

} // namespace levelbot
