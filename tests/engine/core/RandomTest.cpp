/*
 * Checks the random generator for repeatable sequences and for exact range limits: whole-number
 * ranges leave out their upper end, float ranges include both. Fixed seeds make each run draw the
 * same values, so even the checks on how well a range is covered can't fail by chance.
 */
#include "engine/core/Random.hpp"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using engine::Random;

TEST(Random, MatchesThePublishedPcg32Output) {
    Random random(42);
    // Any change to the algorithm or to the way a seed is applied shows up here, and would alter
    // every seeded sequence.
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                      0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(random.nextRaw(), value);
    }
}

TEST(Random, SameSeedSameSequenceAndReseedStartsAfresh) {
    Random a(7);
    Random b(7);
    Random other(8);
    std::vector<int> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int value = a.range(0, 1000);
        first.push_back(value);
        EXPECT_EQ(b.range(0, 1000), value);
        // Two seeds may give the same value now and then, so one difference in a hundred draws is
        // enough.
        differs = differs || other.range(0, 1000) != value;
    }
    EXPECT_TRUE(differs);
    a.seed(7);
    for (int value : first) {
        EXPECT_EQ(a.range(0, 1000), value);
    }
}

TEST(Random, IntRangeStaysInsideTheHalfOpenRangeAndCoversIt) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 3}, {1000, 5000}, {-5, 5}, {0, 1}};
    Random random(12345);
    for (const auto& c : cases) {
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 20000; ++i) {
            int value = random.range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++seen[static_cast<std::size_t>(value - c.min)];
        }
        // Only small ranges are checked for full coverage. Ten values get about 2000 draws each,
        // but 1000..5000 has 4000 values with about 5 draws each, so some may well stay empty.
        if (seen.size() <= 10) {
            for (int count : seen) {
                EXPECT_GT(count, 0) << c.min << ".." << c.max;
            }
        }
    }
}

TEST(Random, IntRangeHandlesTheWholeIntSpanAndEmptyRanges) {
    Random random(3);
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    for (int i = 0; i < 1000; ++i) {
        // The span between these limits doesn't fit into an int, so computing it as one would
        // overflow.
        ASSERT_LT(random.range(lowest, highest), highest);
    }
    Random untouched(3);
    Random probe(3);
    EXPECT_EQ(probe.range(5, 5), 5);
    EXPECT_EQ(probe.range(5, 2), 5);
    // An empty range draws nothing, so the sequence goes on unchanged.
    EXPECT_EQ(probe.nextRaw(), untouched.nextRaw());
}

TEST(Random, ClosedRangeReachesBothEndsExactly) {
    constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(Random::closedRange(0, 0.8f, 1.4f), 0.8f);
    EXPECT_EQ(Random::closedRange(top, 0.8f, 1.4f), 1.4f);
    // top / 2 + 1 is 2147483648, half of the 32-bit span, and so lands on the middle of 0..2.
    EXPECT_EQ(Random::closedRange(top / 2 + 1, 0.0f, 2.0f), 1.0f);
    EXPECT_EQ(Random::closedRange(0, -1e30f, 1e-30f), -1e30f);
    // Adding the full width to the lower end would give 0 here, as 1e-30 is lost beside 1e30; the
    // upper end must come out exactly.
    EXPECT_EQ(Random::closedRange(top, -1e30f, 1e-30f), 1e-30f);
    // A reversed range runs from its first value to its second.
    EXPECT_EQ(Random::closedRange(0, 2.0f, 1.0f), 2.0f);
    EXPECT_EQ(Random::closedRange(top, 2.0f, 1.0f), 1.0f);
    EXPECT_EQ(Random::closedRange(12345, 3.0f, 3.0f), 3.0f);
}

TEST(Random, FloatRangeStaysInsideTheClosedRange) {
    Random random(99);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float lowest = 2;
    float highest = 0;
    for (int i = 0; i < 20000; ++i) {
        float value = random.range(0.8f, 1.4f);
        ASSERT_GE(value, 0.8f);
        ASSERT_LE(value, 1.4f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        float reversed = random.range(5.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_LT(lowest, 0.81f);
    EXPECT_GT(highest, 1.39f);
}

TEST(Random, GlobalIsOneInstanceThatTestsCanSeed) {
    Random& global = Random::global();
    EXPECT_EQ(&global, &Random::global());
    global.seed(42);
    EXPECT_EQ(Random::global().nextRaw(), 0xa15c02b7u);
}
