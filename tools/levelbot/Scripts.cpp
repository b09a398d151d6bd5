#include "levelbot/Scripts.hpp"

#include "levelbot/HorseLevels.hpp"
#include "levelbot/Level2.hpp"

namespace levelbot {

const std::vector<BotScript>& botScripts() {
    static const std::vector<BotScript> scripts = {
        {"level2", "6Level2Cultivator", 1, level2},
        {"level3", "7Level3HorseSeeds", 2, level3},
        {"level6", "10Level6HorseMarket", 5, level6},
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
