#pragma once

#include <cstdint>

namespace engine {

// A seedable random generator that gives the same sequence for the same seed on every platform
// and standard library: PCG32 (XSH RR output, fixed stream) with our own mappings onto ranges.
// Not thread-safe; each instance belongs to one thread.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    // Starts the sequence of `seed` afresh.
    void seed(std::uint64_t seed);

    // The next raw 32-bit value; every mapping below draws from these.
    std::uint32_t nextRaw();

    // Uniform in [minInclusive, maxExclusive), without bias. When minInclusive >= maxExclusive
    // the result is minInclusive and nothing is drawn.
    int range(int minInclusive, int maxExclusive);

    // Uniform over the closed range: both ends can come out. With minInclusive > maxInclusive the
    // result lies between them all the same. One raw value per call (see closedRange).
    float range(float minInclusive, float maxInclusive);

    // The mapping of the float range: raw 0 gives exactly `from`, the largest raw value exactly
    // `to`, and the result moves monotonically from one to the other in between.
    static float closedRange(std::uint32_t raw, float from, float to);

    // The process-wide generator, seeded from the clock when first used. Tests seed it to get a
    // known sequence.
    static Random& global();

private:
    std::uint64_t state_ = 0;
};

} // namespace engine
