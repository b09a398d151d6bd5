#include "levelbot/Scripts.hpp"

#include "levelbot/Level1.hpp"
#include "levelbot/Level2.hpp"

namespace levelbot {

const std::vector<BotScript>& botScripts() {
    static const std::vector<BotScript> scripts = {
        {"level1", "5Level1Fuel", 0, level1},
        {"level1-giveup", "5Level1Fuel", 0, level1GiveUp},
        {"level2", "6Level2Cultivator", 1, level2},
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
