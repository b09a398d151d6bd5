/*
 * Holds the exact texts that tie saved settings to the code, and builds the keys that depend on a
 * crop or an index. The texts live on in existing stores: changing a key leaves the old entry
 * behind unread, and changing a value makes an old entry match nothing.
 */
#pragma once

#include <string>
#include <string_view>

// The stored-settings keys and the values the game compares them with. Every read and write of
// the store names its key from here.
namespace game::keys {

inline constexpr std::string_view cash = "v_Cash";
inline constexpr std::string_view sounds = "Sounds";
inline constexpr std::string_view controlMode = "ControlMode";
inline constexpr std::string_view tractor = "tractor";
inline constexpr std::string_view unlockGreen = "unLockGreen";
inline constexpr std::string_view unlockBlue = "unLockBlue";
inline constexpr std::string_view unlockOrange = "unLockOrange";
inline constexpr std::string_view crop = "Crop";
// Only the front part of a key: unlockLevels() adds the crop, which gives each crop a counter of
// its own.
inline constexpr std::string_view unlockLevelsPrefix = "UnlockLevels";
inline constexpr std::string_view unlockCorn = "unLockCorn";
// Written with a small r, unlike the corn and cotton keys beside it; the spelling is part of the
// key.
inline constexpr std::string_view unlockRice = "unLockrice";
inline constexpr std::string_view unlockCotton = "unLockCotton";
inline constexpr std::string_view currentLevel = "currentLevel";
inline constexpr std::string_view secondLoadTex = "secondloadTex";
inline constexpr std::string_view secondTex = "secondTex";
inline constexpr std::string_view pickerNum = "pickerNum";
inline constexpr std::string_view urlPrefix = "url_";
inline constexpr std::string_view nextBonusDate = "nextBonusDate";
inline constexpr std::string_view watchVideoTime = "watchVideoTime";

// "UnlockLevels" followed by the stored crop text exactly ("UnlockLevels" alone when it is empty).
inline std::string unlockLevels(std::string_view cropText) {
    // Both views become strings first because string views cannot be joined with +. "Wheat" gives
    // "UnlockLevelsWheat", "rice" gives "UnlockLevelsrice".
    return std::string(unlockLevelsPrefix) + std::string(cropText);
}
// "url_0", "url_1", "url_2".
inline std::string url(int index) {
    return std::string(urlPrefix) + std::to_string(index);
}

} // namespace game::keys

namespace game::values {

inline constexpr std::string_view soundOn = "SoundOn";
inline constexpr std::string_view soundOff = "SoundOff";
inline constexpr std::string_view tilt = "Tilt";
inline constexpr std::string_view steering = "Steering";
inline constexpr std::string_view buttons = "Buttons";
inline constexpr std::string_view red = "red";
inline constexpr std::string_view green = "green";
inline constexpr std::string_view blue = "blue";
inline constexpr std::string_view orange = "orange";
// Wheat and Corn start with a capital, rice and cotton do not; comparison is exact, so "Rice"
// would match none of them.
inline constexpr std::string_view wheat = "Wheat";
inline constexpr std::string_view corn = "Corn";
inline constexpr std::string_view rice = "rice";
inline constexpr std::string_view cotton = "cotton";
inline constexpr std::string_view yes = "true";
inline constexpr std::string_view no = "false";
inline constexpr std::string_view nothing = "nothing";

} // namespace game::values
