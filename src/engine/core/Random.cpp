#include "engine/core/Random.hpp"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::uint64_t multiplier = 6364136223846793005ULL;
// The stream of the published PCG32 reference output, so our sequence can be checked against it.
constexpr std::uint64_t increment = (54ULL << 1) | 1;

std::uint64_t clockSeed() {
    auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 32);
}

} // namespace

Random::Random(std::uint64_t seed) {
    this->seed(seed);
}

void Random::seed(std::uint64_t seed) {
    state_ = 0;
    nextRaw();
    state_ += seed;
    nextRaw();
}

std::uint32_t Random::nextRaw() {
    std::uint64_t old = state_;
    state_ = old * multiplier + increment;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    auto rotation = static_cast<unsigned>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int Random::range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) {
        return minInclusive;
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                           static_cast<std::int64_t>(minInclusive));
    // Multiply-and-shift with rejection of the few raw values that would favour low results.
    std::uint64_t threshold = ((std::uint64_t{1} << 32) - span) % span;
    std::uint64_t product = std::uint64_t{nextRaw()} * span;
    while ((product & 0xFFFFFFFFULL) < threshold) {
        product = std::uint64_t{nextRaw()} * span;
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

float Random::range(float minInclusive, float maxInclusive) {
    return closedRange(nextRaw(), minInclusive, maxInclusive);
}

float Random::closedRange(std::uint32_t raw, float from, float to) {
    double t = static_cast<double>(raw) / std::numeric_limits<std::uint32_t>::max();
    // std::lerp is exact at both ends and monotonic, so the result never leaves [from, to].
    return static_cast<float>(std::lerp(double{from}, double{to}, t));
}

Random& Random::global() {
    static Random instance(clockSeed());
    return instance;
}

} // namespace engine
