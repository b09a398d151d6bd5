#include "levelbot/WholeGame.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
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
    return waitUntil([scene, framesIn] { return sceneName() == scene && ++*framesIn > 1; }, seconds,
                     "the scene " + scene);
}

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

// The picture is of the frame it was asked in; the step then lets that frame end, so the next
// picture is not asked for in the same frame.
Step pictureOf(const Picture& picture, std::string name) {
    auto asked = std::make_shared<bool>(false);
    return [picture, name, asked]() {
        if (*asked) {
            return Progress::done();
        }
        *asked = true;
        if (picture) {
            picture(name);
        }
        return Progress::running();
    };
}

float loadingBar() {
    engine::GameObject* o = game().find("Canvas/loadingimg/progressSlider");
    engine::ui::Slider* slider = o ? o->getComponent<engine::ui::Slider>() : nullptr;
    return slider ? slider->value() : -1;
}

// A picture of the loading bar partly filled, the first frame it is; a level whose assets are
// all loaded already may come up before the bar shows anything between empty and full.
Step midway(Picture picture) {
    return waitUntil(
        [picture] {
            float value = loadingBar();
            if (value > 0 && value < 1) {
                if (picture) {
                    picture("loading");
                }
                return true;
            }
            return value < 0;
        },
        10, "the level loaded");
}

// From the splash through the menu's Play to the garage.
void toGarage(Script& s) {
    s.then("the splash", reach("0Splash", 1))
        .then("the main menu after the splash", reach("1MainMenu", 4))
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
        .then("the bar midway", midway(picture));
}

// The first session into `level` (1, or 2 for a player who has finished level 1).
Script firstSessionInto(int level, const Picture& picture, int language) {
    const std::string window = "Canvas/SettingPanel/Window/";
    const std::string shop = "Canvas/videoDlg/Window/";
    const std::string chosen(packages::kLanguages[static_cast<std::size_t>(language)].name);
    Script s;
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
        .then("picture", pictureOf(picture, "settings"))
        .then("close the settings", tap(window + "XBtn"))
        .then("picture", pictureOf(picture, "menu"))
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
    s.then("its level open", levelOpen(level, true))
        .then("the next one closed", levelOpen(level + 1, false));
    startLevel(s, level, picture);
    s.then("the level running", levelRunning(level == 1 ? "5Level1Fuel" : "6Level2Cultivator"));
    return s;
}

} // namespace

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
