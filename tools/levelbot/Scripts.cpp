/*
 * Keeps the table of scripts that can be played by name and looks them up in it. A row pairs a
 * starting scene and stored level with a function that builds the script when called, so listing
 * or searching builds none.
 */
#include "levelbot/Scripts.hpp"

#include "levelbot/Demo.hpp"
#include "levelbot/EveryLevel.hpp"
#include "levelbot/HardTurn.hpp"
#include "levelbot/HorseLevels.hpp"
#include "levelbot/ImplementLevels.hpp"
#include "levelbot/Level1.hpp"
#include "levelbot/Level2.hpp"
#include "levelbot/Level8.hpp"
#include "levelbot/Promo.hpp"
#include "levelbot/Shadows.hpp"
#include "levelbot/WheelDust.hpp"
#include "levelbot/WholeGame.hpp"

namespace levelbot {

const std::vector<BotScript>& botScripts() {
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    // The level number counts from 0: level4 stores 3 and level9 stores 8. Lambdas adapt functions
    // that take no bot or an extra argument. The corn rows start with the same scene and level as
    // the wheat ones, since their scripts choose the crop. Rows that leave out the last two values
    // get no menus and 10 minutes; every-level needs its 60.
    static const std::vector<BotScript> scripts = {
        {"level1", "5Level1Fuel", 0, level1},
        {"level1-giveup", "5Level1Fuel", 0, level1GiveUp},
        {"level2", "6Level2Cultivator", 1, level2},
        {"headlights", "6Level2Cultivator", 1,
         [](DrivingBot&, PictureCall picture) { return level2Headlights(picture); }},
        {"wheel-dust", "6Level2Cultivator", 1, wheelDust},
        {"skids", "6Level2Cultivator", 1, hardTurn},
        {"shadows", "6Level2Cultivator", 1, shadows},
        {"promo", "0Splash", 0, [](DrivingBot&, PictureCall picture) { return promo(picture); }},
        {"demo", "HouseSelectionDemo", 0,
         [](DrivingBot&, PictureCall picture) { return demo(picture); }},
        {"level4", "8Level4SeedDrill", 3, level4},
        {"level5", "9Level5waterTank", 4, level5},
        {"level7", "11Level7Sprayer", 6, level7},
        {"first-session", "0Splash", 0,
         [](DrivingBot& bot, PictureCall picture) { return firstSession(bot, picture); }, true},
        {"every-screen", "0Splash", 0,
         [](DrivingBot& bot, PictureCall picture) { return everyScreen(bot, picture); }, true},
        // The same in Urdu, which runs right to left.
        {"every-screen-urdu", "0Splash", 0,
         [](DrivingBot& bot, PictureCall picture) { return everyScreen(bot, picture, 3); }, true},
        {"second-session", "0Splash", 0, secondSession, true},
        {"level8", "12Level8Harvester", 7, level8Wheat},
        {"level8load", "13Level8LoadWheat", 7, level8Load},
        {"level8corn", "12Level8Harvester", 7, level8CornChosen},
        {"level9", "14Level9SellWheat", 8, level9},
        {"level9corn", "14Level9SellWheat", 8, level9CornChosen},
        {"level3", "7Level3HorseSeeds", 2, level3},
        {"level6", "10Level6HorseMarket", 5, level6},
        // Every level of both crops: about fifty minutes of game time.
        {"every-level", "0Splash", 0, everyLevel, true, 60},
    };
    return scripts;
}

// The match is exact, case included, and the first row wins if a name is listed twice. The pointer
// is into the shared table, so the caller must not delete it.
const BotScript* findBotScript(std::string_view name) {
    for (const BotScript& s : botScripts()) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace levelbot
