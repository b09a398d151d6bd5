/*
 * Keeps the coin balance, reading it through the range check of the stored values and writing it
 * straight to the store.
 */
#include "game/level/shared/Coins.hpp"

#include "engine/core/Format.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/StoredValues.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game::coins {

namespace {

engine::SettingsStore& store() {
    return engine::Engine::current().settings();
}

} // namespace

int balance() {
    return stored::coins();
}

std::string label() {
    std::string text = " ";
    text += engine::format::decimal(balance());
    return text;
}

void add(int amount) {
    // Adding in 64 bits keeps the sum exact until the clamp: 2147483000 + 1000 gives 2147484000,
    // which is stored as 2147483647.
    std::int64_t sum = std::int64_t{balance()} + amount;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max());
    store().setInt(keys::cash, static_cast<int>(sum));
}

} // namespace game::coins
