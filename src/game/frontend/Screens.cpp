/*
 * Gives the front-end screens short ways to reach the running engine, the stored settings and the
 * coin balance. The control-mode functions share one private helper that sets all three ticks from
 * a single mode text, so the ticks follow the mode that is stored.
 */
#include "game/frontend/Screens.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Coins.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game::screens {

engine::SettingsStore& store() {
    return engine::Engine::current().settings();
}

void load(std::string_view scene) {
    engine::Engine::current().scenes().loadScene(scene);
}

void setTimeScale(float scale) {
    engine::Engine::current().time().setTimeScale(scale);
}

bool backKeyReleased() {
    return engine::Engine::current().input().backKeyUp();
}

void showCoins(const engine::Ref<engine::ui::Text>& label, std::string_view owner) {
    if (engine::ui::Text* text = label.get()) {
        text->text = std::to_string(coins::balance());
    } else {
        reportUnset(owner, "myCash");
    }
}

// The object's own active flag is read, and an unset reference counts as not shown.
bool isShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

namespace {

// Each tick is compared with the mode, so at most one is on. An unknown mode would hide all three,
// which is why showStoredControlMode checks the text it read before calling this.
void showTicks(const ControlTicks& ticks, std::string_view mode) {
    setShown(ticks.steer, ticks.owner, "steerTick", mode == values::steering);
    setShown(ticks.tilt, ticks.owner, "tiltTick", mode == values::tilt);
    setShown(ticks.buttons, ticks.owner, "buttonsTick", mode == values::buttons);
}

} // namespace

std::string showStoredControlMode(const ControlTicks& ticks) {
    std::string mode = store().getString(keys::controlMode, std::string(values::tilt));
    if (mode == values::tilt) {
        showTicks(ticks, mode);
        store().setString(keys::controlMode, values::tilt);
    } else if (mode == values::steering || mode == values::buttons) {
        showTicks(ticks, mode);
    }
    return mode;
}

void chooseControlMode(std::string_view mode, const ControlTicks& ticks) {
    store().setString(keys::controlMode, mode);
    showTicks(ticks, mode);
    ButtonClick::playClick();
}

} // namespace game::screens
