#include "levelbot/Scripts.hpp"

#include "levelbot/Demo.hpp"
#include "levelbot/Level2.hpp"
#include "levelbot/Promo.hpp"

namespace levelbot {

const std::vector<BotScript>& botScripts() {
    static const std::vector<BotScript> scripts = {
        {"level2", "6Level2Cultivator", 1, level2},
        {"promo", "0Splash", 0, [](DrivingBot&, PictureCall picture) { return promo(picture); }},
        {"demo", "HouseSelectionDemo", 0,
         [](DrivingBot&, PictureCall picture) { return demo(picture); }},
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
