#include "levelbot/Scripts.hpp"

#include "levelbot/Level2.hpp"
#include "levelbot/WholeGame.hpp"

namespace levelbot {

const std::vector<BotScript>& botScripts() {
    static const std::vector<BotScript> scripts = {
        {"level2", "6Level2Cultivator", 1, level2},
        {"first-session", "0Splash", 0,
         [](DrivingBot& bot, PictureCall picture) { return firstSession(bot, picture); }, true},
        {"every-screen", "0Splash", 0,
         [](DrivingBot& bot, PictureCall picture) { return everyScreen(bot, picture); }, true},
        // The same in Urdu, which runs right to left.
        {"every-screen-urdu", "0Splash", 0,
         [](DrivingBot& bot, PictureCall picture) { return everyScreen(bot, picture, 3); }, true},
        {"second-session", "0Splash", 0, secondSession, true},
    };
    return scripts;
}

const BotScript* findBotScript(std::string_view name) {
    for (const BotScript& s : botScripts()) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace levelbot
