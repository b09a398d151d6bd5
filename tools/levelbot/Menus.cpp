/*
 * Builds the steps that take a session through the menu scenes and into a level. The void
 * functions only append named steps to the caller's script; the work happens later, as that script
 * is ticked. A screen is awaited by its scene name before it is tapped, so toGarage comes first,
 * then cropToLevels, then startLevel. The crop and control choices are confirmed by reading the
 * settings store.
 */
#include "levelbot/Menus.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Controls.hpp"

#include <memory>

namespace levelbot {

namespace {

engine::Engine& game() {
    return engine::Engine::current();
}

std::string sceneName() {
    return game().scenes().activeSceneName();
}

// An object that is not found, or has no button, counts as not pressable, so levelOpen with false
// also passes when nothing is at the path.
bool pressable(const std::string& path) {
    engine::GameObject* o = game().find(path);
    engine::ui::Button* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    return b && b->interactable;
}

// Gives -1 when no slider is found, which midway can tell apart from a bar still empty at 0.
float loadingBar() {
    engine::GameObject* o = game().find("Canvas/loadingimg/progressSlider");
    engine::ui::Slider* slider = o ? o->getComponent<engine::ui::Slider>() : nullptr;
    return slider ? slider->value() : -1;
}

// A picture of the loading bar partly filled, the first frame it is; a level whose assets are
// all loaded already may come up before the bar shows anything between empty and full.
Step midway(MenuPicture picture) {
    // A value of 0 or 1 keeps waiting, 0.4 takes the picture and ends, and -1 ends without a
    // picture because the bar has gone.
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

} // namespace

Step pictureOfFrame(const MenuPicture& picture, std::string name) {
    // The flag is shared because a Step may be copied, and each copy has to know that the picture
    // was asked for.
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

Step reach(std::string scene, float seconds) {
    auto framesIn = std::make_shared<int>(0);
    // The count rises only while the name matches, since && skips it otherwise. The first matching
    // frame makes it 1 and the second makes it 2, which ends the wait.
    return waitUntil([scene, framesIn] { return sceneName() == scene && ++*framesIn > 1; }, seconds,
                     "the scene " + scene);
}

Step levelOpen(int level, bool open) {
    std::string path = "Canvas/levelsDlg/Level" + std::to_string(level);
    // Asked once with no waiting, so the level screen has to be reached before this step.
    return check([path, open] { return pressable(path) == open; },
                 "level " + std::to_string(level) + (open ? " open" : " closed"));
}

Step levelRunning(std::string scene) {
    return waitUntil([scene] { return sceneName() == scene && shown("HUD/GamePlayGUI"); }, 10,
                     scene + " running");
}

void toGarage(Script& s) {
    s.then("the splash", reach("0Splash", 1))
        .then("the main menu after the splash", reach("1MainMenu", 4))
        .then("play", tap("Canvas/ButtonPack/PanelGroup/PlayBtn"))
        .then("the garage", reach("2Garage"));
}

void cropToLevels(Script& s, const MenuPicture& picture, const std::string& crop) {
    // No step here leaves the garage: the caller's script has to do that, or this wait runs out
    // after its 5 seconds.
    s.then("the crop screen", reach("3.0CropSel"))
        .then("picture", pictureOfFrame(picture, "crop"))
        .then(crop, tap("Canvas/" + crop + "Crop"))
        .then(
            crop + " chosen",
            check([crop] { return game().settings().getString("Crop") == crop; }, "Crop = " + crop))
        .then("to the levels", tap("Canvas/NextBtn"))
        .then("the level screen", reach("3.1LevelsSelection"))
        .then("picture", pictureOfFrame(picture, "levels"));
}

void startLevel(Script& s, int level, const MenuPicture& picture) {
    // A finished step hands over to the next in the same frame, so the loading bar has to be shown
    // as soon as the tap on Next has been handled.
    s.then("level " + std::to_string(level), tap("Canvas/levelsDlg/Level" + std::to_string(level)))
        .then("the control screen", reach("3.2controlSelection"))
        .then("picture", pictureOfFrame(picture, "controls"))
        .then("button controls", tap("Canvas/ButtonsCard"))
        .then("Buttons stored",
              check([] { return game().settings().getString("ControlMode") == "Buttons"; },
                    "ControlMode = Buttons"))
        .then("next", tap("Canvas/NextBtn"))
        .then("the loading bar", check([] { return shown("Canvas/loadingimg/progressSlider"); },
                                       "the loading bar shown"))
        .then("the bar midway", midway(picture));
}

} // namespace levelbot
