#pragma once

#include "game/level/shared/Keys.hpp"

#include <optional>
#include <string_view>

// The scenes code loads, and the tests code makes on a scene's name (all case-sensitive).
namespace game::scenes {

inline constexpr int launchIndex = 0;
inline constexpr int mainMenuIndex = 1;
inline constexpr std::string_view mainMenu = "1MainMenu";
inline constexpr std::string_view garage = "2Garage";
inline constexpr std::string_view cropSelection = "3.0CropSel";
inline constexpr std::string_view levelSelection = "3.1LevelsSelection";
inline constexpr std::string_view controlSelection = "3.2controlSelection";
inline constexpr std::string_view level8Harvester = "12Level8Harvester";
inline constexpr std::string_view level8LoadWheat = "13Level8LoadWheat";
inline constexpr int level8HarvesterIndex = 12;
inline constexpr int level8LoadWheatIndex = 13;

// "currentLevel" 0 to 7 open at build index 5 to 12, 8 at 14; anything else opens nothing.
inline std::optional<int> levelBuildIndex(int currentLevel) {
    if (currentLevel >= 0 && currentLevel <= 7) {
        return currentLevel + 5;
    }
    if (currentLevel == 8) {
        return 14;
    }
    return std::nullopt;
}

inline bool isHorseScene(std::string_view name) {
    return name.find("Horse") != name.npos;
}
inline bool isHarvesterScene(std::string_view name) {
    return name.find("Harvester") != name.npos;
}
inline bool isWaterScene(std::string_view name) {
    return name.find("water") != name.npos;
}
// Level 8 with corn: the pickers' level, driven without gas, brake or steering buttons.
inline bool isCornPickingLevel(std::string_view name, std::string_view crop) {
    return isHarvesterScene(name) && crop == values::corn;
}
// The crop-field object survives only in the two scenes of level 8.
inline bool isLevel8Scene(std::string_view name) {
    return name == level8Harvester || name == level8LoadWheat;
}

} // namespace game::scenes
