#pragma once

// The stored integers the game reads, each through its range: a value outside it (a damaged store,
// a flipped byte) is logged once and read as the key's missing-key value. Nothing is written back,
// so the next write of the key mends it.
namespace game::stored {

inline constexpr int lastLevel = 8; // "currentLevel" and the "UnlockLevels" counters: 0-8

// "v_Cash": 0 or more (every spending tests the price first), else 0.
int coins();
// "UnlockLevels" + the stored "Crop": 0-8, else 0.
int unlockedLevels();
// "currentLevel": 0-8, else 0 (level 1).
int currentLevel();
// "pickerNum": 0 or more, leaving room for one more hire, else 0.
int pickerNum();

} // namespace game::stored
