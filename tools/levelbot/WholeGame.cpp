/*
 * Builds scripts that tap through the menus and, after a tap that matters, check the stored
 * settings, the scene or what is on screen. Helpers such as toGarage, cropToLevels and startLevel
 * append their steps to the script they are given, so the order of the calls is the order of play.
 * The two first sessions share one builder and differ in the level they enter, while the second
 * session also plays a level and returns to it. Progress and coins live in the game's settings,
 * which later steps rely on.
 */
#include "levelbot/WholeGame.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/UiDriver.hpp"
#include "levelbot/Level2.hpp"
#include "levelbot/Menus.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/platform/Toasts.hpp"
#include "packages/platform/UiThread.hpp"

#include <memory>

namespace levelbot {

namespace {

engine::Engine& game() {
    return engine::Engine::current();
}

// The dropdown's path and the option are copied into the step, which outlives this call. An option
// that cannot be chosen fails the step at once, with its index in the message.
Step choose(std::string dropdown, int option) {
    return [=]() {
        return engine::ui::driver::chooseOption(dropdown, option)
                   ? Progress::done()
                   : Progress::failed("cannot choose option " + std::to_string(option));
    };
}

Step languageIs(std::string name) {
    return check([name] { return packages::Localization::current().currentLanguage() == name; },
                 "the language " + name);
}

// Read afresh on every call, so a waiting step sees the balance change.
int coins() {
    return game().settings().getInt("v_Cash");
}

using Picture = MenuPicture;

// The first session into `level` (1, or 2 for a player who has finished level 1).
Script firstSessionInto(int level, const Picture& picture, int language) {
    const std::string window = "Canvas/SettingPanel/Window/";
    const std::string shop = "Canvas/videoDlg/Window/";
    // The same index picks the name here and the option in the dropdown, so both lists must keep
    // the same order. `language` must be a valid index into kLanguages, as nothing here checks it.
    const std::string chosen(packages::kLanguages[static_cast<std::size_t>(language)].name);
    Script s;
    // The unlock is the first step, so it is stored before the menus are walked and the level
    // screen can show level 2 open.
    if (level == 2) {
        s.then("a player who finished level 1",
               act([] { game().settings().setInt("UnlockLevelsWheat", 1); }));
    }
    toGarage(s);
    // The settings before the garage: the menu is passed again on the way back.
    s.then("back to the menu", tap("Canvas/BackBtn"))
        .then("the main menu", reach("1MainMenu"))
        .then("settings", tap("Canvas/ButtonPack/buttonPack/SettingsBtn"))
        .then("Hindi", choose(window + "LanguageList", 1))
        .then("in Hindi", languageIs("Hindi (India)"))
        .then("the player's language", choose(window + "LanguageList", language))
        .then("in the player's language", languageIs(chosen))
        .then("picture", pictureOfFrame(picture, "settings"))
        .then("close the settings", tap(window + "XBtn"))
        .then("picture", pictureOfFrame(picture, "menu"))
        .then("play", tap("Canvas/ButtonPack/PanelGroup/PlayBtn"))
        .then("the garage", reach("2Garage"))
        .then("the first coins", check([] { return coins() == 5000; }, "5000 coins"))
        .then("picture", pictureOfFrame(picture, "garage"))
        .then("browse to green", tap("Canvas/NextArrow"))
        .then("the green tractor", waitShown("greenTractor", 1))
        .then("green is too dear", tap("greenTractor/UI/SelectBtn"))
        .then("the notice", check([] { return shown("Canvas/noCashNew"); }, "not enough coins"))
        .then("still red", check([] { return game().settings().getString("tractor") == "red"; },
                                 "tractor = red"))
        .then("the coin shop", tap("Canvas/CoinBox/PlusBtn"))
        .then("picture", pictureOfFrame(picture, "shop"))
        .then("the video ready", wait(1.2f))
        .then("free coins", tap(shop + "FreeCoinsBtn"))
        .then("the video paid", waitUntil([] { return coins() == 7000; }, 4, "7000 coins"))
        .then("the toast", waitUntil(
                               [] {
                                   // Headless frames can outrun the phone's UI thread.
                                   packages::platform::waitForUiThread();
                                   // With no toast up yet this is empty, so it is tested before
                                   // its text is read and the step goes on waiting.
                                   auto toast = packages::platform::currentToast();
                                   // The same 2000 that took the balance from 5000 to 7000. Green
                                   // then costs 6000, which is why the first tap on it was refused
                                   // and the second leaves 1000.
                                   return toast && toast->text == "You Get 2000 coins !";
                               },
                               1, "the toast"))
        .then("close the shop", tap(shop + "CloseBtn"))
        .then("buy green", tap("greenTractor/UI/SelectBtn"))
        .then("green bought", check([] { return coins() == 1000; }, "1000 coins left"))
        .then("green chosen",
              check([] { return game().settings().getString("tractor") == "green"; },
                    "tractor = green"))
        .then("the green glow",
              check([] { return shown("greenTractor/UI/GreenGlow"); }, "the green glow"))
        .then("to the crops", tap("Canvas/NextBtn"));
    cropToLevels(s, picture);
    // Checks both sides of the boundary: for level 2, that 2 is open and 3 is still closed.
    s.then("its level open", levelOpen(level, true))
        .then("the next one closed", levelOpen(level + 1, false));
    startLevel(s, level, picture);
    s.then("the level running", levelRunning(level == 1 ? "5Level1Fuel" : "6Level2Cultivator"));
    return s;
}

} // namespace

// The bot goes unnamed because nothing is driven: the script ends once the level is running.
Script firstSession(DrivingBot&, std::function<void(const std::string&)> picture, int language) {
    return firstSessionInto(1, picture, language);
}

Script everyScreen(DrivingBot&, std::function<void(const std::string&)> picture, int language) {
    return firstSessionInto(2, picture, language);
}

Script secondSession(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    Script s;
    s.then("a player who finished level 1",
           act([] { game().settings().setInt("UnlockLevelsWheat", 1); }));
    toGarage(s);
    s.then("to the crops", tap("Canvas/NextBtn"));
    cropToLevels(s, picture);
    // Level 3 must be closed here, so that finding it open later shows that playing level 2
    // through opened it.
    s.then("level 2 open", levelOpen(2, true)).then("level 3 closed", levelOpen(3, false));
    startLevel(s, 2, picture);
    s.then("level 2 running", levelRunning("6Level2Cultivator"));
    // The lambda keeps a reference to the bot, which must therefore outlive the script, but its
    // own copy of `picture`.
    s.then("level 2 played through", nested([&bot, picture] { return level2(bot, picture); }))
        .then("next", tap("HUD/Panels/CompletePanel/NextBtn"))
        .then("the level screen", reach("3.1LevelsSelection"))
        .then("level 3 open", levelOpen(3, true))
        .then("level 4 closed", levelOpen(4, false));
    // The empty function asks for no pictures, so this second start does not repeat those of the
    // first.
    startLevel(s, 2, {});
    // Leaving from the pause panel is the point of this second visit: the last two checks fail if
    // the main menu is left with a changed time scale or volume.
    s.then("level 2 again", levelRunning("6Level2Cultivator"))
        .then("pause", tap("HUD/GamePlayGUI/Pause"))
        .then("the pause panel",
              check([] { return shown("HUD/Panels/PausePanel"); }, "the pause panel"))
        .then("menu", tap("HUD/Panels/PausePanel/MenuBtn"))
        .then("the main menu", reach("1MainMenu"))
        .then("time runs", check([] { return game().time().timeScale() == 1; }, "time scale 1"))
        .then("the sound as stored",
              check([] { return engine::AudioListener::volume() == 1; }, "the sound on"));
    return s;
}

} // namespace levelbot
