/*
 * Keeps each tag's text in one place, so that the definition handed to the engine and the
 * comparisons in level code cannot drift apart. registerSharedTypes() calls defineTags() to hand
 * them over.
 */
#pragma once

#include <string_view>

// The object tags code compares against; defineTags() hands them to the engine at start.
namespace game::tags {

inline constexpr std::string_view player = "Player";
inline constexpr std::string_view gameController = "GameController";
inline constexpr std::string_view attachCultivator = "attachCultivator";
inline constexpr std::string_view attachSprayer = "attachSprayer";
inline constexpr std::string_view attachSeedDrill = "attachSeedDrill";
inline constexpr std::string_view attachTrolly = "attachTrolly";
inline constexpr std::string_view attachWater = "attachWater";
inline constexpr std::string_view attachCart = "attachCart";
inline constexpr std::string_view attachCol = "attachCol";
// The land tags cannot be derived from the attach tags by swapping the prefix: attachCultivator
// stands beside landCultivate, and attachWater beside landWatering.
inline constexpr std::string_view landCultivate = "landCultivate";
inline constexpr std::string_view landSprayer = "landSprayer";
inline constexpr std::string_view landSeedDrill = "landSeedDrill";
inline constexpr std::string_view landTrolly = "landTrolly";
inline constexpr std::string_view landWatering = "landWatering";
inline constexpr std::string_view harvester = "harvester";
inline constexpr std::string_view landCart = "landCart";
inline constexpr std::string_view cultFields = "cultFields";
inline constexpr std::string_view waterFields = "waterFields";

void defineTags();

} // namespace game::tags
