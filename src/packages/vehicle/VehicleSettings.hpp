#pragma once

#include <functional>
#include <string>
#include <string_view>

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
    // The name of the loaded scene. Default: the engine's active scene.
    std::function<std::string()> sceneName;
    // The crop the player chose. Default: none (empty).
    std::function<std::string()> crop;
    // The interface click sound. Default: silence.
    std::function<void()> click;
};

Hooks& hooks();

// A crop hook reading a string of the stored settings under `key`.
std::function<std::string()> storedString(std::string key);

// The tests the controller makes on the scene, through the hooks (case-sensitive).
// Horse levels: the scene name contains "Horse".
bool isHorseScene();
// The corn-picking level: the scene name contains "Harvester" and the crop is "Corn".
bool isCornPickingLevel();

} // namespace packages::vehicle
