/*
 * Keeps reset callbacks in one list, built on first use so that static objects' constructors can
 * register, and runs them in registration order.
 */
#include "engine/core/Statics.hpp"

#include <vector>

namespace engine::statics {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void registerReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetAll() {
    for (auto& reset : resets()) {
        reset();
    }
}

} // namespace engine::statics
