#pragma once

#include "engine/core/Ref.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

// What every screen before a level shares: the store, the scene loader by name, the back key
// and the coin label, and the three control-mode ticks.
namespace game::screens {

engine::SettingsStore& store();
void load(std::string_view scene);
void setTimeScale(float scale);
// The back key came up in this frame.
bool backKeyReleased();
// The stored coins in plain decimal digits; an unset label is reported once per call.
void showCoins(const engine::Ref<engine::ui::Text>& label, std::string_view owner);
bool isShown(const engine::Ref<engine::GameObject>& object);

// The ticks of "Steering", "Tilt" and "Buttons" on a screen that offers the choice.
struct ControlTicks {
    const engine::Ref<engine::GameObject>& steer;
    const engine::Ref<engine::GameObject>& tilt;
    const engine::Ref<engine::GameObject>& buttons;
    std::string_view owner;
};

// Reads "ControlMode" ("Tilt" when the key is missing) and shows its tick; "Tilt" is stored
// back, so a first visit writes the default. A text that is none of the three (case counts)
// leaves the ticks and the store alone. Returns the text read.
std::string showStoredControlMode(const ControlTicks& ticks);
// Stores one of the three modes, shows its tick alone, then clicks.
void chooseControlMode(std::string_view mode, const ControlTicks& ticks);

} // namespace game::screens
