/*
 * Reads stored integers through one range check, so that callers get no value outside its bounds.
 * Each public function passes its key and limits to checked(), which returns 0 for a bad value and
 * has it logged.
 */
#include "game/level/shared/StoredValues.hpp"

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"

#include <fmt/format.h>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace game::stored {

namespace {

// Coin labels read every frame: each bad value is reported once.
void reportOnce(const std::string& key, int value, int min, int max) {
    static std::set<std::pair<std::string, int>> reported;
    // The insertion succeeds, and the error is logged, only the first time a key and value meet;
    // the same key with a different bad value is logged again.
    if (reported.emplace(key, value).second) {
        engine::log::error(fmt::format("Stored settings: '{}' holds {}, outside {} to {}; it "
                                       "reads as 0.",
                                       key, value, min, max));
    }
}

int checked(const std::string& key, int min, int max) {
    int value = engine::Engine::current().settings().getInt(key);
    if (value < min || value > max) {
        reportOnce(key, value, min, max);
        return 0;
    }
    return value;
}

} // namespace

int coins() {
    return checked(std::string(keys::cash), 0, std::numeric_limits<int>::max());
}

int unlockedLevels() {
    auto& settings = engine::Engine::current().settings();
    return checked(keys::unlockLevels(settings.getString(keys::crop)), 0, lastLevel);
}

int currentLevel() {
    return checked(std::string(keys::currentLevel), 0, lastLevel);
}

int pickerNum() {
    // The upper limit is one below the int maximum: 2147483646 + 1 still fits.
    return checked(std::string(keys::pickerNum), 0, std::numeric_limits<int>::max() - 1);
}

} // namespace game::stored
