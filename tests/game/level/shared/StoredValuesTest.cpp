/*
 * Checks that saved integers are range-checked when read: a good value comes back as stored, while
 * a bad one reads as 0, is logged as an error and stays in the settings. One table drives the
 * readers through the same steps, and a last test adds coins on top of a damaged balance.
 */
#include "game/level/shared/StoredValues.hpp"

#include "game/level/shared/Coins.hpp"
#include "game/level/shared/Keys.hpp"
#include "support/GameFixture.hpp"

#include <climits>
#include <functional>
#include <string>

namespace {

class StoredValuesTest : public testsupport::GameTest {};

TEST_F(StoredValuesTest, ValuesOutsideTheirRangeReadAsMissingAndAreLoggedOnce) {
    struct Case {
        std::string key;
        int stored;
        int reads;
        std::function<int()> read;
    };
    // For levels 8 is the highest value accepted and 9 the first refused. Both -86 and 9 under the
    // same key must be logged, so the once-only rule cannot go by key alone.
    const Case cases[] = {
        {"UnlockLevelsWheat", 8, 8, game::stored::unlockedLevels},
        {"UnlockLevelsWheat", -86, 0, game::stored::unlockedLevels},
        {"UnlockLevelsWheat", 9, 0, game::stored::unlockedLevels},
        {"currentLevel", 0, 0, game::stored::currentLevel},
        {"currentLevel", 8, 8, game::stored::currentLevel},
        {"currentLevel", 9, 0, game::stored::currentLevel},
        {"currentLevel", INT_MIN, 0, game::stored::currentLevel},
        {"pickerNum", 5, 5, game::stored::pickerNum},
        {"pickerNum", -1, 0, game::stored::pickerNum},
        {"pickerNum", INT_MAX, 0, game::stored::pickerNum},
        {"v_Cash", 5000, 5000, game::stored::coins},
        {"v_Cash", -20000, 0, game::stored::coins},
        {"v_Cash", -30000, 0, game::coins::balance},
    };
    // The unlock counter's key ends in the stored crop, so this makes the reader look at
    // "UnlockLevelsWheat".
    engine.settings().setString(game::keys::crop, "Wheat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
        engine::LogCapture log;
        engine.settings().setInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.reads);
        // Repeated only to show that a second read adds no second error.
        c.read();
        EXPECT_LE(log.count(engine::LogLevel::Error), 1);
        EXPECT_EQ(log.containsSubstring(engine::LogLevel::Error,
                                        "'" + c.key + "' holds " + std::to_string(c.stored)),
                  c.reads != c.stored);
        EXPECT_EQ(engine.settings().getInt(c.key), c.stored); // the read leaves the store alone
    }
}

TEST_F(StoredValuesTest, SpendingFromADamagedBalanceStartsFromZero) {
    engine.settings().setInt(game::keys::cash, -20000);
    // The damaged -20000 counts as 0, so 0 + 500 is stored and not -19500.
    game::coins::add(500);
    EXPECT_EQ(engine.settings().getInt(game::keys::cash), 500);
}

} // namespace
