/*
 * Chains steps that flip the one current render setting between two pictures of a standing view,
 * so the order of switch and picture decides what each picture shows.
 */
#include "levelbot/Shadows.hpp"

#include "engine/render/RenderSettings.hpp"

namespace levelbot {

namespace {

// The change happens when the step runs, not while the script is built, so the lambda holds its
// own copy of `on`.
Step castShadows(bool on) {
    return act([on] { engine::RenderSettings::current().shadows = on; });
}

} // namespace

Script shadows(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    Script s;
    // The short wait keeps the closing dialog out of "yard". Shadows return before the drive so
    // that "shed" has them, and stopping and settling first keeps the shed pair alike but for the
    // shadows.
    s.then("the intro hands over", waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("the dialog gone", wait(0.1f))
        .then("picture", pictureOf(picture, "yard"))
        .then("shadows off", castShadows(false))
        .then("picture", pictureOf(picture, "yard-flat"))
        .then("shadows on", castShadows(true))
        .then("engine on", tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("the engine starts", wait(1.1f))
        .then("to the implement shed", bot.driveThrough({{6, 0}, {20, 4}}, 8, 30))
        .then("stand", bot.stop())
        .then("settled", wait(1))
        .then("picture", pictureOf(picture, "shed"))
        .then("shadows off", castShadows(false))
        .then("picture", pictureOf(picture, "shed-flat"));
    return s;
}

} // namespace levelbot
