#include "levelbot/WholeGame.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/UiDriver.hpp"
#include "levelbot/Level2.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/platform/Toasts.hpp"
#include "packages/platform/UiThread.hpp"

#include <memory>

namespace levelbot {

namespace {

engine::Engine& game() {
    return engine::Engine::current();
}

std::string sceneName() {
    return game().scenes().activeSceneName();
}

// The scene is loaded and has started: a load lands at a frame's end, and the new scene's
// behaviours start after the next frame's input, where the bot plays.
Step reach(std::string scene, float seconds = 5) {
    auto framesIn = std::make_shared<int>(0);
    return waitUntil([scene, framesIn] { return sceneName() == scene && ++*framesIn > 1; },
                     seconds, "the scene " + scene);
}

Step choose(std::string dropdown, int option) {
    return [=]() {
        return engine::ui::driver::chooseOption(dropdown, option)
                   ? Progress::done()
                   : Progress::failed("cannot choose option " + std::to_string(option));
    };
}

Step language(std::string name) {
    return check([name] { return packages::Localization::current().currentLanguage() == name; },
                 "the language " + name);
}

int coins() {
    return game().settings().getInt("v_Cash");
}

bool pressable(const std::string& path) {
    engine::GameObject* o = game().find(path);
    engine::ui::Button* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    return b && b->interactable;
}

Step levelOpen(int n, bool open) {
    std::string path = "Canvas/levelsDlg/Level" + std::to_string(n);
    return check([path, open] { return pressable(path) == open; },
                 "level " + std::to_string(n) + (open ? " open" : " closed"));
}

// A level scene has its HUD running once the load is through.
Step levelRunning(std::string scene) {
    return waitUntil([scene] { return sceneName() == scene && shown("HUD/GamePlayGUI"); }, 10,
                     scene + " running");
}

using Picture = std::function<void(const std::string&)>;

Step pictureOf(const Picture& picture, std::string name) {
    return act([picture, name] {
        if (picture) {
            picture(name);
        }
    });
}

// From the splash through the menu's Play, the garage's Next and wheat to the level screen.
void toLevels(Script& s, const Picture& picture) {
    s.then("the splash", reach("0Splash", 1))
        .then("the main menu after the splash", reach("1MainMenu", 4))
        .then("picture", pictureOf(picture, "menu"))
        .then("play", tap("Canvas/ButtonPack/PanelGroup/PlayBtn"))
        .then("the garage", reach("2Garage"));
}

void cropToLevels(Script& s, const Picture& picture) {
    s.then("the crop screen", reach("3.0CropSel"))
        .then("picture", pictureOf(picture, "crop"))
        .then("wheat", tap("Canvas/WheatCrop"))
        .then("wheat chosen",
              check([] { return game().settings().getString("Crop") == "Wheat"; }, "Crop = Wheat"))
        .then("to the levels", tap("Canvas/NextBtn"))
        .then("the level screen", reach("3.1LevelsSelection"))
        .then("picture", pictureOf(picture, "levels"));
}

// From the level screen: that level, the button controls and the loading bar.
void startLevel(Script& s, int level, const Picture& picture) {
    s.then("level " + std::to_string(level), tap("Canvas/levelsDlg/Level" + std::to_string(level)))
        .then("the control screen", reach("3.2controlSelection"))
        .then("picture", pictureOf(picture, "controls"))
        .then("button controls", tap("Canvas/ButtonsCard"))
        .then("Buttons stored",
              check([] { return game().settings().getString("ControlMode") == "Buttons"; },
                    "ControlMode = Buttons"))
        .then("next", tap("Canvas/NextBtn"))
        .then("the loading bar", check([] { return shown("Canvas/loadingimg/progressSlider"); },
                                       "the loading bar shown"))
        .then("picture", pictureOf(picture, "loading"));
}

} // namespace

Script firstSession(DrivingBot&, std::function<void(const std::string&)> picture) {
    const std::string window = "Canvas/SettingPanel/Window/";
    const std::string shop = "Canvas/videoDlg/Window/";
    Script s;
    toLevels(s, picture);
    // The settings before the garage: the menu is passed again on the way back.
    s.then("back to the menu", tap("Canvas/BackBtn"))
        .then("the main menu", reach("1MainMenu"))
        .then("settings", tap("Canvas/ButtonPack/buttonPack/SettingsBtn"))
        .then("picture", pictureOf(picture, "settings"))
        .then("Hindi", choose(window + "LanguageList", 1))
        .then("in Hindi", language("Hindi (India)"))
        .then("English", choose(window + "LanguageList", 0))
        .then("in English", language("English (United States)"))
        .then("close the settings", tap(window + "XBtn"))
        .then("play", tap("Canvas/ButtonPack/PanelGroup/PlayBtn"))
        .then("the garage", reach("2Garage"))
        .then("the first coins", check([] { return coins() == 5000; }, "5000 coins"))
        .then("picture", pictureOf(picture, "garage"))
        .then("browse to green", tap("Canvas/NextArrow"))
        .then("the green tractor", waitShown("greenTractor", 1))
        .then("green is too dear", tap("greenTractor/UI/SelectBtn"))
        .then("the notice", check([] { return shown("Canvas/noCashNew"); }, "not enough coins"))
        .then("still red", check([] { return game().settings().getString("tractor") == "red"; },
                                 "tractor = red"))
        .then("the coin shop", tap("Canvas/CoinBox/PlusBtn"))
        .then("picture", pictureOf(picture, "shop"))
        .then("the video ready", wait(1.2f))
        .then("free coins", tap(shop + "FreeCoinsBtn"))
        .then("the video paid", waitUntil([] { return coins() == 7000; }, 4, "7000 coins"))
        .then("the toast", waitUntil(
                               [] {
                                   // Headless frames can outrun the phone's UI thread.
                                   packages::platform::waitForUiThread();
                                   auto toast = packages::platform::currentToast();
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
    s.then("level 1 open", levelOpen(1, true)).then("level 2 closed", levelOpen(2, false));
    startLevel(s, 1, picture);
    s.then("level 1 running", levelRunning("5Level1Fuel"));
    return s;
}

Script secondSession(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    Script s;
    s.then("a player who finished level 1",
           act([] { game().settings().setInt("UnlockLevelsWheat", 1); }));
    toLevels(s, picture);
    s.then("to the crops", tap("Canvas/NextBtn"));
    cropToLevels(s, picture);
    s.then("level 2 open", levelOpen(2, true)).then("level 3 closed", levelOpen(3, false));
    startLevel(s, 2, picture);
    s.then("level 2 running", levelRunning("6Level2Cultivator"));
    auto play = std::make_shared<Script>(level2(bot, picture));
    s.then("level 2 played through",
           [play]() {
               if (play->tick()) {
                   return Progress::running();
               }
               return play->passed() ? Progress::done() : Progress::failed(play->failure());
           })
        .then("next", tap("HUD/Panels/CompletePanel/NextBtn"))
        .then("the level screen", reach("3.1LevelsSelection"))
        .then("level 3 open", levelOpen(3, true))
        .then("level 4 closed", levelOpen(4, false));
    startLevel(s, 2, {});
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
