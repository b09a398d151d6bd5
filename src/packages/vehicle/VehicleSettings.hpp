#pragma once

#include <functional>
#include <string>

// What the vehicle controller shares with the whole run: the driving settings that the menus and
// the level HUD write, and the hooks through which it asks the game what it cannot know itself
// (the package never includes game code). Both are process-wide; engine::statics::resetAll()
// returns them to the defaults below, so the game sets its hooks in its registration call.
namespace packages::vehicle {

enum class InputType { Keyboard = 0, Mobile = 1 };

struct Settings {
    // Steering by tilting the phone; else by the on-screen wheel; neither: the left and right
    // buttons. Tilt wins when both are set.
    bool tiltSteering = false;
    bool wheelSteering = false;
    // Keyboard until a menu switches to the on-screen controls, so a scene started on its own on
    // the desktop can be driven at once.
    InputType vehicleInputType = InputType::Keyboard;
};

Settings& settings();

struct Hooks {
    // The tractor model to show when a vehicle starts (2 blue, 3 open, anything else green).
    // Default: 0.
    std::function<int()> modelIndex;
    // A level driven on horseback: no engine sounds and no change of tyre grip. Default: no.
    std::function<bool()> horseLevel;
    // A level whose on-screen buttons leave out gas, brake, left and right. Default: no.
    std::function<bool()> cornPickingLevel;
    // The tag of the rig the chase camera follows. Default: none, so it follows nothing.
    std::string playerTag;
    // The interface click sound. Default: silence.
    std::function<void()> click;
};

Hooks& hooks();

// The tests the controller makes on the level, through the hooks; false where a hook is unset.
bool isHorseScene();
bool isCornPickingLevel();

} // namespace packages::vehicle
