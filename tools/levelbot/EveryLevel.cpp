/*
 * Assembles one long script that goes through the menus and then plays a list of levels for each
 * of two crops. levelsOf pairs a scene with the script that plays it, and playLevel wraps that
 * script in steps that check what is open, start the level, check coins and counter at the end,
 * and press Next. The order is fixed by the game's progress: finishing a level opens the one after
 * it, and the last wheat level opens corn. The bot is captured by reference and must outlive the
 * script.
 */
#include "levelbot/EveryLevel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "levelbot/HorseLevels.hpp"
#include "levelbot/ImplementLevels.hpp"
#include "levelbot/Level1.hpp"
#include "levelbot/Level2.hpp"
#include "levelbot/Level8.hpp"
#include "levelbot/Menus.hpp"
#include "packages/ads/ShownAd.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace levelbot {

namespace {

using Picture = std::function<void(const std::string&)>;

engine::SettingsStore& store() {
    return engine::Engine::current().settings();
}

int coins() {
    return store().getInt("v_Cash");
}

int unlocked(const std::string& crop) {
    return store().getInt("UnlockLevels" + crop);
}

// A crop's unlock counter is one below its highest open level: finishing level 3 has to leave 3,
// which opens level 4, while finishing level 9 leaves 8, because nothing follows it.
constexpr int lastLevel = 9;
// The counter of a crop whose every level is open.
constexpr int lastUnlock = lastLevel - 1;

constexpr const char* completePanel = "HUD/Panels/CompletePanel";

// The reward the complete panel shows.
int reward() {
    engine::GameObject* o =
        engine::Engine::current().find(std::string(completePanel) + "/RewardCashText");
    engine::ui::Text* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    // A missing panel or text gives -1, and text that doesn't start with a number gives 0; neither
    // passes the check for a reward above zero.
    return text ? std::atoi(text->text.c_str()) : -1;
}

// The complete panel may bring an ad over the game: a player closes it before pressing what it
// covers.
Step closeTheAd() {
    return [] {
        if (!packages::ads::shownAd()) {
            return Progress::done();
        }
        packages::ads::closeShownAd();
        // Closing doesn't end the step: the next call looks again, so an ad that follows the first
        // is closed too.
        return Progress::running();
    };
}

struct Level {
    std::string scene;
    std::function<Script(DrivingBot&, Picture)> play;
};

// A level's number is its place in this list plus one, not the number in its scene name, so the
// order matters. Wheat has nine entries and corn eight, ending with its own version of level 8.
std::vector<Level> levelsOf(const std::string& crop) {
    std::vector<Level> levels{
        {"5Level1Fuel", level1},       {"6Level2Cultivator", level2},
        {"7Level3HorseSeeds", level3}, {"8Level4SeedDrill", level4},
        {"9Level5waterTank", level5},  {"10Level6HorseMarket", level6},
        {"11Level7Sprayer", level7},
    };
    if (crop == "Wheat") {
        levels.push_back({"12Level8Harvester", level8Wheat});
        levels.push_back({"14Level9SellWheat", level9});
    } else {
        levels.push_back({"12Level8Harvester", level8Corn});
    }
    return levels;
}

// From the level screen with level `n` the highest open, through it to its complete panel, and
// by its Next on to the screen after it.
void playLevel(Script& s, DrivingBot& bot, const std::string& crop, int n, const Level& level,
               const Picture& picture) {
    std::string name = crop == "Wheat" ? "wheat-" : "corn-";
    name += std::to_string(n);
    // Captures by value, because the steps call it long after this function has returned. It can
    // itself be called even when no picture function was given, and turns "paid" into
    // "corn-2-paid".
    Picture named = [picture, name](const std::string& moment) {
        if (picture) {
            picture(name + "-" + moment);
        }
    };
    s.then(name + " the highest open", levelOpen(n, true));
    // Level 9 has no next level to find closed, so the check there is that corn isn't open before
    // the level is played.
    if (n < lastLevel) {
        s.then(name + " the next closed", levelOpen(n + 1, false));
    } else {
        s.then(name + " corn still locked",
               check([] { return store().getString("unLockCorn") != "true"; }, "corn locked"));
    }
    startLevel(s, n, {});
    // Refreshed at each call until the panel shows, so money earned or spent during play is
    // already in it and only the final payment is compared: 5000 before and a reward of 800 must
    // give 5800.
    auto before = std::make_shared<int>(0);
    s.then(name + " loaded", reach(level.scene, 10))
        .then(name + " played",
              [before,
               inner = nested([&bot, play = level.play, named] { return play(bot, named); })] {
                  // The balance of the last frame before the panel shows, when the reward is paid.
                  if (!shown(completePanel)) {
                      *before = coins();
                  }
                  return inner();
              })
        .then(name + " the reward paid",
              check([before] { return reward() > 0 && coins() == *before + reward(); },
                    "the reward on the panel paid"))
        .then(name + " the next level open",
              check([crop, n] { return unlocked(crop) == std::min(n, lastUnlock); },
                    "UnlockLevels" + crop + " = " + std::to_string(std::min(n, lastUnlock))))
        .then(name + " picture", pictureOfFrame(named, "paid"))
        .then(name + " the ad closed", closeTheAd())
        .then(name + " next", tap(std::string(completePanel) + "/NextBtn"));
    // Next leads to the crop screen after the last wheat level and to the level screen after the
    // others, so what is added to the script afterwards must start from the matching screen.
    if (crop == "Wheat" && n == lastLevel) {
        s.then("the crop screen", reach("3.0CropSel"))
            .then("corn unlocked", check([] { return store().getString("unLockCorn") == "true"; },
                                         "unLockCorn = true"));
    } else {
        s.then(name + " back on the level screen", reach("3.1LevelsSelection"));
    }
}

} // namespace

Script everyLevel(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    Script s;
    toGarage(s);
    s.then("to the crops", tap("Canvas/NextBtn"));
    // The empty function means no pictures of these screens for wheat; the call for corn passes
    // one.
    cropToLevels(s, {}, "Wheat");
    std::vector<Level> wheat = levelsOf("Wheat");
    for (std::size_t i = 0; i < wheat.size(); ++i) {
        playLevel(s, bot, "Wheat", static_cast<int>(i) + 1, wheat[i], picture);
    }
    // Level 9's Next has brought the crop screen.
    cropToLevels(
        s,
        [picture](const std::string& screen) {
            if (picture) {
                picture("corn-" + screen);
            }
        },
        "Corn");
    std::vector<Level> corn = levelsOf("Corn");
    for (std::size_t i = 0; i < corn.size(); ++i) {
        playLevel(s, bot, "Corn", static_cast<int>(i) + 1, corn[i], picture);
    }
    // Corn's list ends at level 8, so its level 9 is checked as open but not played.
    s.then("corn's level 9 open", levelOpen(9, true));
    return s;
}

} // namespace levelbot
