#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace levelbot {

using PictureCall = std::function<void(const std::string&)>;

// A bot script the window and headless runs can play by name: the scene it starts in, the level
// the menus would have stored, and the script itself. A script that goes through the menus
// itself starts on the store as it finds it.
struct BotScript {
    std::string name;
    std::string scene;
    int currentLevel = 0;
    std::function<Script(DrivingBot&, PictureCall)> make;
    bool throughMenus = false;
    // Game time that bounds a headless run, so a script that hangs still ends.
    int minutes = 10;
};

const std::vector<BotScript>& botScripts();
// Null for a name no script has.
const BotScript* findBotScript(std::string_view name);

} // namespace levelbot
