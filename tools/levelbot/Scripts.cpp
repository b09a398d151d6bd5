#include "levelbot/Scripts.hpp"

#include "levelbot/Level2.hpp"
#include "levelbot/Level8.hpp"

namespace levelbot {

const std::vector<BotScript>& botScripts() {
    static const std::vector<BotScript> scripts = {
        {"level2", "6Level2Cultivator", 1, level2},
        {"level8", "12Level8Harvester", 7, level8Wheat},
        {"level8load", "13Level8LoadWheat", 7, level8Load},
        {"level8corn", "12Level8Harvester", 7, level8CornChosen},
        {"level9", "14Level9SellWheat", 8, level9},
        {"level9corn", "14Level9SellWheat", 8, level9CornChosen},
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
