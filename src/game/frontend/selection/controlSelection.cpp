/*
 * Lets the player pick a control mode and then loads the stored level in the background. The mode
 * buttons pass their value and the same three ticks to the shared screen helpers. The next button
 * turns the stored level into a scene index and starts a routine that moves the slider once a
 * frame. The loading_ flag spans that routine and keeps the back key from requesting another scene
 * meanwhile.
 */
#include "game/frontend/selection/controlSelection.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/frontend/Screens.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/stations/FuelingTractor.hpp"

#include <algorithm>

namespace game {

namespace {

using Self = controlSelection;

constexpr std::string_view owner = "controlSelection";

} // namespace

void controlSelection::reflect(engine::TypeBuilder<controlSelection>& t) {
    t.field("progressSlider", &Self::progressSlider)
        .field("steerTick", &Self::steerTick)
        .field("tiltTick", &Self::tiltTick)
        .field("buttonsTick", &Self::buttonsTick)
        .field("loadingimg", &Self::loadingimg)
        .field("uiAnims", &Self::uiAnims)
        .method("controlSelect", &Self::controlSelect)
        .method("SteeringBtnFtn", &Self::SteeringBtnFtn)
        .method("TiltBtnFtn", &Self::TiltBtnFtn)
        .method("ButtonsBtnFtn", &Self::ButtonsBtnFtn)
        .method("nextBtnFtn", &Self::nextBtnFtn)
        .method("BackBtnFtn", &Self::BackBtnFtn)
        .method("loadLevel", &Self::loadLevel);
}

void controlSelection::start() {
    screens::setTimeScale(1);
    controlSelect();
}

// Once a level loads, the back key is left alone: the level is on its way.
void controlSelection::update() {
    if (!loading_ && screens::backKeyReleased()) {
        screens::load(scenes::levelSelection);
        ButtonClick::playClick();
    }
}

void controlSelection::controlSelect() {
    controlMode = screens::showStoredControlMode({steerTick, tiltTick, buttonsTick, owner});
}

void controlSelection::SteeringBtnFtn() {
    screens::chooseControlMode(values::steering, {steerTick, tiltTick, buttonsTick, owner});
}

void controlSelection::TiltBtnFtn() {
    screens::chooseControlMode(values::tilt, {steerTick, tiltTick, buttonsTick, owner});
}

void controlSelection::ButtonsBtnFtn() {
    screens::chooseControlMode(values::buttons, {steerTick, tiltTick, buttonsTick, owner});
}

// A stored level without a scene shows the loading picture and loads nothing.
void controlSelection::nextBtnFtn() {
    int level = screens::store().getInt(keys::currentLevel);
    // The stored level is an index from 0, not a scene number; levelBuildIndex translates it and
    // gives an empty result when there is no scene for it.
    if (auto index = scenes::levelBuildIndex(level)) {
        loadLevel(*index);
        // The flag is static, so it outlives this screen; clearing it keeps an earlier value from
        // reaching the first level.
        if (level == 0) {
            FuelingTractor::fuelingStart = false;
        }
    }
    setShown(loadingimg, owner, "loadingimg", true);
    ButtonClick::playClick();
}

void controlSelection::BackBtnFtn() {
    screens::load(scenes::levelSelection);
    ButtonClick::playClick();
}

void controlSelection::loadLevel(int sceneIndex) {
    // Set before the routine starts, so the back key is ignored from the moment the load is
    // requested.
    loading_ = true;
    startRoutine(LoadAsync(sceneIndex));
}

engine::Routine controlSelection::LoadAsync(int sceneIndex) {
    auto operation = engine::Engine::current().scenes().loadSceneAsync(sceneIndex);
    // A null operation skips the loop and goes straight to clearing loading_.
    while (operation && !operation->isDone()) {
        // Stretches the loader's 0 to 0.9 over the whole bar: 0.45 shows as 0.5 and 0.9 as 1. The
        // clamp is for values beyond 0.9, since 1.0 would give about 1.11.
        progress = std::clamp(operation->progress() / loadedProgress, 0.0f, 1.0f);
        if (engine::ui::Slider* slider = progressSlider.get()) {
            slider->setValue(progress);
        } else {
            reportUnset(owner, "progressSlider");
        }
        // Gives the frame back to the engine; without this the loop would spin and the bar could
        // not be redrawn.
        co_await engine::nextFrame();
    }
    loading_ = false;
}

} // namespace game
