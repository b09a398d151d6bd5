/*
 * Checks how numbers become on-screen text and how text becomes a 32-bit integer. The tests are
 * mostly tables of input and exact output, chosen around rounding halves, signs, padding widths
 * and the limits of the number types. Values that are not finite are included, since the float
 * formatters must give some text for them too.
 */
#include "engine/core/Format.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace format = engine::format;

namespace {

struct FloatCase {
    float value;
    const char* text;
};

constexpr float inf = std::numeric_limits<float>::infinity();

} // namespace

TEST(Format, CountdownRoundsTheTotalBeforeSplittingMinutes) {
    // 119.6 rounds to 120 and then splits into 2:00; splitting first would give 1:60. For
    // 0.49999997, adding 0.5 in float arithmetic already gives 1, so rounding that way would
    // wrongly show 0:01. Infinity shows the largest 64-bit count of seconds, 9223372036854775807,
    // split by 60.
    const FloatCase cases[] = {
        {125.0f, "2:05"},
        {119.6f, "2:00"},
        {119.4f, "1:59"},
        {59.5f, "1:00"},
        {59.49f, "0:59"},
        {0.49f, "0:00"},
        {0.5f, "0:01"},
        {600.0f, "10:00"},
        {0.49999997f, "0:00"},
        {3599.5f, "60:00"},
        {6000.0f, "100:00"},
        // A countdown that overshoots below zero, or a broken value, shows the end of the time.
        {-0.6f, "0:00"},
        {-75.0f, "0:00"},
        {std::nanf(""), "0:00"},
        {inf, "153722867280912930:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format::countdown(c.value), c.text) << c.value;
    }
}

TEST(Format, Percent00RoundsHalvesAwayFromZeroWithTwoDigits) {
    // Rounding halves to even would turn 2.5 into 02. -0.4 rounds to negative zero, which must not
    // show a sign. The largest float has 39 digits, too many for a 64-bit integer, and still
    // prints in full.
    const FloatCase cases[] = {
        {7.4f, "07"},
        {42.0f, "42"},
        {99.7f, "100"},
        {99.5f, "100"},
        {2.5f, "03"},
        {0.5f, "01"},
        {0.49999997f, "00"},
        {0.0f, "00"},
        {100.004f, "100"},
        {-5.0f, "-05"},
        {-0.5f, "-01"},
        {-0.4f, "00"},
        {-0.0f, "00"},
        {-123.6f, "-124"},
        {1e10f, "10000000000"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {std::nanf(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format::percent00(c.value), c.text) << c.value;
    }
    EXPECT_EQ(format::percent(7.4f), "07%");
}

TEST(Format, ZeroPaddedPutsTheSignBeforeThePadding) {
    EXPECT_EQ(format::twoDigits(5), "05");
    EXPECT_EQ(format::twoDigits(0), "00");
    EXPECT_EQ(format::twoDigits(59), "59");
    EXPECT_EQ(format::twoDigits(123), "123");
    // The sign doesn't count toward the width, so -5 still gets its zero.
    EXPECT_EQ(format::twoDigits(-5), "-05");
    EXPECT_EQ(format::twoDigits(-15), "-15");
    // The smallest int has no positive counterpart, so its digits can't be had by negating it as
    // an int.
    EXPECT_EQ(format::twoDigits(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(format::zeroPadded(7, 4), "0007");
    EXPECT_EQ(format::zeroPadded(7, 0), "7");
    EXPECT_EQ(format::zeroPadded(std::numeric_limits<std::int64_t>::min(), 2),
              "-9223372036854775808");
    EXPECT_EQ(format::decimal(-1500), "-1500");
}

// 2045 splits into 2 and 45, and the rest is padded to three digits. Below a thousand the leading
// 0 is still shown.
TEST(Format, ReviewCountSplitsThousandsAndPadsTheRest) {
    EXPECT_EQ(format::reviewCount(2045), "(2,045)");
    EXPECT_EQ(format::reviewCount(1000), "(1,000)");
    EXPECT_EQ(format::reviewCount(4999), "(4,999)");
    EXPECT_EQ(format::reviewCount(3100), "(3,100)");
    EXPECT_EQ(format::reviewCount(12), "(0,012)");
    EXPECT_EQ(format::reviewCount(-2045), "(-2,-045)");
}

TEST(Format, ParseInt32AcceptsSignAndSurroundingBlanksOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Overflow goes by value, not by length: 25 digits that are mostly leading zeros still give
    // 12, while one step past either limit gives nothing. Blanks count only at the ends, not after
    // the sign or between digits.
    const Case cases[] = {
        {"1500", 1500},
        {"  42\t", 42},
        {"\r\n7\n", 7},
        {"+8", 8},
        {"-8", -8},
        {"-0", 0},
        {"007", 7},
        {"0000000000000000000000012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 000", std::nullopt},
        {"1,000", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format::parseInt32(c.text), c.value) << '"' << c.text << '"';
    }
    // The explicit length keeps the zero byte in the text; as a plain C string it would end after
    // "12" and be accepted.
    EXPECT_EQ(format::parseInt32(std::string_view("12\0", 3)), std::nullopt);
}
