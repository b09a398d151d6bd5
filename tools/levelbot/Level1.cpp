/*
 * Plays the refuelling level in two versions that share their way to the pump: one buys the fuel
 * and parks in the garage, the other gives up at the dialog. toStation queues the common steps and
 * returns the same Script, so each version chains its own ending onto it. Play is held while the
 * fuel dialog is up, which is why the picture there is waited for in frames.
 */
#include "levelbot/Level1.hpp"

#include "engine/runtime/Engine.hpp"

#include <memory>

namespace levelbot {

namespace {

constexpr const char* dialogs = "FuelStationDialogs";

// Gives the full path of a part of the station's dialogs: dialog("FuelingPanel") is
// "FuelStationDialogs/FuelingPanel".
std::string dialog(const std::string& part) {
    return std::string(dialogs) + "/" + part;
}

// Frames, not game time: play may be held.
Step frames(int n) {
    // The count sits behind a shared pointer so that the lambda can change it without being
    // mutable, and copies of the step share one count. frames(2) goes 2, 1 (running), then 0
    // (done) on its second call; with n of 1 or less the first call finishes.
    auto left = std::make_shared<int>(n);
    return [left] { return --*left <= 0 ? Progress::done() : Progress::running(); };
}

int coins() {
    return engine::Engine::current().settings().getInt("v_Cash");
}

// From the intro to the buy-fuel dialog at the pump.
Script& toStation(Script& s, DrivingBot& bot) {
    // The drive ends when the buy dialog shows, whichever waypoint the bot is heading for. The
    // last step waits for a time scale below 1, so both versions start from a held game.
    return s.then("the intro hands over", waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("engine on", tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("first dialog", tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("the arrows to the station", waitShown("Arrows/ToStation", 0.1f))
        .then("the engine starts", wait(1.1f))
        .then("west along the village lane",
              bot.driveThrough({{0, 0}, {-14, 1}, {-40, 0}, {-80, 0}}, 20, 40,
                               [] { return shown(dialog("BuyFuelDlg")); }))
        .then("the HUD put away", check([] { return !shown("HUD/GamePlayGUI"); }, "HUD hidden"))
        .then("held at the pump",
              waitUntil([] { return engine::Engine::current().time().timeScale() < 1; }, 1,
                        "play held"));
}

} // namespace

// The picture and its two frames come before the buying, because the purchase closes the dialog
// being pictured. Both picture steps keep their own copy of the callback, as they run after this
// function has returned.
Script level1(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    Script s;
    toStation(s, bot)
        .then("picture", act([picture] {
                  if (picture) {
                      picture("fuel-dialog");
                  }
              }))
        .then("the picture drawn", frames(2))
        .then("buy, watching while short",
              buyWatchingWhileShort(dialog("BuyFuelDlg/BuyBtn"),
                                    dialog("BuyFuelDlg/NoCashVideoPanel"),
                                    dialog("BuyFuelDlg/NoCashVideoPanel/WatchBtn"),
                                    [] { return !shown(dialog("BuyFuelDlg")); }))
        .then("refuelling", waitShown(dialog("FuelingPanel"), 0.1f))
        .then("the tank fills", waitShown(dialog("ComeBackPanel"), 7))
        .then("come-back dialog", tap(dialog("ComeBackPanel/OkBtn")))
        .then("the finish armed", check([] { return shown("Finish"); }, "Finish shown"))
        .then("the arrows turned",
              check([] { return shown("Arrows/ToFarm") && !shown("Arrows/ToStation"); },
                    "the arrows to the farm"))
        .then("round south of the lane and back to the farm",
              bot.driveThrough(
                  {{-88, -5}, {-86, -15}, {-70, -12}, {-50, -3}, {-30, 3}, {-22, 8}, {-22, 17}}, 18,
                  60, [] { return shown("HUD/Panels/CompletePanel"); }))
        .then("the complete panel", waitShown("HUD/Panels/CompletePanel", 1))
        .then("paid", check([] { return coins() >= 1000; }, "the reward paid"))
        .then("picture", act([picture] {
                  if (picture) {
                      picture("complete");
                  }
              }));
    return s;
}

// The notice is expected almost at once, but the give-up button may take up to 2 seconds more, so
// it has its own wait before the tap.
Script level1GiveUp(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    Script s;
    toStation(s, bot)
        .then("back", tap(dialog("BuyFuelDlg/BackBtn")))
        .then("the notice", waitShown(dialog("BuyFuelDlg/NoCashText"), 0.1f))
        .then("the give-up button", waitShown(dialog("BuyFuelDlg/GiveUpBtn"), 2))
        .then("give up", tap(dialog("BuyFuelDlg/GiveUpBtn")))
        .then("the fail panel", waitShown("HUD/Panels/FailPanel", 0.1f))
        .then("picture", act([picture] {
                  if (picture) {
                      picture("failed");
                  }
              }));
    return s;
}

} // namespace levelbot
