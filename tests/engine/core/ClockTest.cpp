/*
 * Checks calendar times, their text form, time arithmetic, zone conversion and the source of the
 * current time. Most tests build values with at() or fromCivil() and compare fields, ticks or text
 * against tables. Two things here are shared by the whole process, the TZ variable and the fixed
 * current time, so the tests that change them use fixtures that put them back in TearDown(), which
 * runs even after a failed assertion.
 */
#include "engine/core/Clock.hpp"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using engine::CivilTime;
using engine::Clock;
using engine::DateKind;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// A date that fromCivil() refuses fails the test but still gives back a default value, so the
// caller goes on instead of throwing on an empty optional.
DateTime at(int year, int month, int day, int hour, int minute, int second,
            DateKind kind = DateKind::Local) {
    auto value = DateTime::fromCivil({year, month, day, hour, minute, second}, kind);
    EXPECT_TRUE(value.has_value());
    return value.value_or(DateTime());
}

// Runs a test in a known time zone, given as a POSIX TZ rule so no zone database is needed.
class ClockInTimeZone : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* current = std::getenv("TZ")) {
            // Copied into a string, since the pointer from getenv() may no longer be good once
            // setenv() has changed the variable.
            saved_ = current;
        }
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            // An unset TZ and an empty one don't mean the same to the C library, so a variable
            // that was absent is removed again, not set to "".
            unsetenv("TZ");
        }
        tzset();
    }
    // setenv() only changes the environment; tzset() makes the C library take up the new rule.
    // Without it, conversions could still follow the zone read earlier.
    void use(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    // Empty when TZ was not set before the test.
    std::optional<std::string> saved_;
};

class ClockFixedNow : public ::testing::Test {
protected:
    // The fixed time is static state; left in place, it would leak into whatever test runs next.
    void TearDown() override { Clock::clearFixedNow(); }
};

} // namespace

TEST(Clock, FromCivilAcceptsRealDatesOnly) {
    // A leap day, both ends of the year range and the last day of a 30-day month.
    const CivilTime valid[] = {{2024, 2, 29, 0, 0, 0},
                               {1, 1, 1, 0, 0, 0},
                               {9999, 12, 31, 23, 59, 59},
                               {2023, 4, 30, 12, 0, 0}};
    for (const auto& c : valid) {
        auto value = DateTime::fromCivil(c, DateKind::Utc);
        ASSERT_TRUE(value.has_value()) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(value->civil(), c);
        EXPECT_EQ(value->kind(), DateKind::Utc);
    }
    // Each row breaks one rule: 2023 has no February 29, months and days start at 1, and hour 24,
    // minute 60 and second 60 are refused instead of carried over.
    const CivilTime invalid[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {0, 12, 31, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}, {2024, -1, 1, 0, 0, 0}};
    for (const auto& c : invalid) {
        EXPECT_FALSE(DateTime::fromCivil(c, DateKind::Local).has_value())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
    EXPECT_EQ(DateTime::fromCivil({1, 1, 1, 0, 0, 0}, DateKind::Utc)->ticks(), DateTime::minTicks);
    // From 1/1/0001 to 1/1/1970 there are 719,162 days; times 86,400 seconds and 10,000,000 ticks
    // a second, that is the number below.
    EXPECT_EQ(DateTime::fromCivil({1970, 1, 1, 0, 0, 0}, DateKind::Utc)->ticks(),
              621'355'968'000'000'000);
}

TEST(Clock, TextFormRoundTripsWholeSeconds) {
    struct Case {
        CivilTime civil;
        const char* text;
    };
    // Midnight and noon both show hour 12 and differ only in AM and PM, and hour 13 becomes 1 PM.
    // The year is padded to four digits; month, day and hour are not padded.
    const Case cases[] = {
        {{2024, 1, 5, 0, 0, 0}, "1/5/2024 12:00:00 AM"},
        {{2024, 1, 5, 0, 30, 5}, "1/5/2024 12:30:05 AM"},
        {{2024, 1, 5, 11, 5, 9}, "1/5/2024 11:05:09 AM"},
        {{2024, 1, 5, 12, 0, 0}, "1/5/2024 12:00:00 PM"},
        {{2024, 1, 5, 12, 59, 59}, "1/5/2024 12:59:59 PM"},
        {{2024, 1, 5, 13, 0, 0}, "1/5/2024 1:00:00 PM"},
        {{2024, 1, 5, 23, 59, 59}, "1/5/2024 11:59:59 PM"},
        {{2031, 12, 31, 13, 7, 8}, "12/31/2031 1:07:08 PM"},
        {{2024, 2, 29, 9, 41, 0}, "2/29/2024 9:41:00 AM"},
        {{1, 1, 1, 0, 0, 0}, "1/1/0001 12:00:00 AM"},
        {{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM"},
    };
    for (const auto& c : cases) {
        for (DateKind kind : {DateKind::Local, DateKind::Utc}) {
            auto value = DateTime::fromCivil(c.civil, kind);
            ASSERT_TRUE(value.has_value()) << c.text;
            EXPECT_EQ(engine::toText(*value), c.text);
            // The text doesn't say whether a time is local or UTC, so the reader has to be told
            // the kind to get an equal value back.
            EXPECT_EQ(engine::parseText(c.text, kind), value) << c.text;
        }
    }
}

TEST(Clock, TextFormLeavesOutTheFractionOfASecond) {
    // The fraction is over a half, so rounding would show 8:00:01; the text must cut it off.
    DateTime value = at(2024, 3, 1, 8, 0, 0).addSeconds(0.75);
    EXPECT_EQ(engine::toText(value), "3/1/2024 8:00:00 AM");
}

TEST(Clock, ParseTextRejectsAnythingButTheTextForm) {
    // Mostly near misses: a lower-case "am", a doubled space, a one-digit minute, a two-digit
    // year. The hour must lie in 1 to 12, so 0 and 13 are refused even with a valid suffix.
    const char* rejected[] = {
        "",
        "   ",
        "garbage",
        "2024-01-05 10:00:00",
        "1/5/2024",
        "1/5/2024 1:00:00",
        "1/5/2024 1:00:00 XM",
        "1/5/2024 1:00:00 am",
        "1/5/2024 1:00:00 AMX",
        "1/5/2024 1:00:00 AM PM",
        "1/5/24 1:00:00 AM",
        "01/05/02024 1:00:00 AM",
        "1/5/2024 1:0:00 AM",
        "1/5/2024 1:00 AM",
        "1/5/2024  1:00:00 AM",
        "1/5/2024 13:00:00 PM",
        "1/5/2024 0:00:00 AM",
        "1/5/2024 1:00:60 AM",
        "1/5/2024 1:60:00 AM",
        "13/1/2024 1:00:00 AM",
        "2/30/2024 1:00:00 AM",
        "2/29/2023 1:00:00 AM",
        "1/5/0000 1:00:00 AM",
        "-1/5/2024 1:00:00 AM",
    };
    for (const char* text : rejected) {
        EXPECT_EQ(engine::parseText(text, DateKind::Local), std::nullopt) << '"' << text << '"';
    }
    // What is tolerated: blanks around the text and a leading zero in month, day and hour.
    EXPECT_EQ(engine::parseText(" \t01/05/2024 01:00:00 PM\n", DateKind::Utc),
              at(2024, 1, 5, 13, 0, 0, DateKind::Utc));
}

TEST(Clock, AddSecondsCarriesOverDaysMonthsAndYears) {
    EXPECT_EQ(at(2023, 12, 31, 23, 59, 0).addSeconds(120), at(2024, 1, 1, 0, 1, 0));
    EXPECT_EQ(at(2024, 2, 28, 23, 30, 0).addSeconds(3600), at(2024, 2, 29, 0, 30, 0));
    EXPECT_EQ(at(2024, 3, 1, 0, 0, 30).addSeconds(-60), at(2024, 2, 29, 23, 59, 30));
    DateTime start = at(2024, 6, 1, 10, 0, 0, DateKind::Utc);
    // Fractions of a second are kept in the ticks, though the text form doesn't show them.
    EXPECT_EQ(start.addSeconds(0.5).ticks() - start.ticks(), TimeSpan::ticksPerSecond / 2);
    EXPECT_EQ(start.addSeconds(120).kind(), DateKind::Utc);
}

TEST(Clock, AddSecondsClampsToTheRangeAndIgnoresNaN) {
    DateTime start = at(2024, 6, 1, 10, 0, 0);
    // So many seconds don't fit in a 64-bit tick count; the result must stop at the end of the
    // range and not wrap round.
    EXPECT_EQ(start.addSeconds(1e300).ticks(), DateTime::maxTicks);
    EXPECT_EQ(start.addSeconds(std::numeric_limits<double>::infinity()).ticks(),
              DateTime::maxTicks);
    EXPECT_EQ(start.addSeconds(-1e300).ticks(), DateTime::minTicks);
    DateTime last = DateTime::fromTicks(DateTime::maxTicks, DateKind::Utc);
    EXPECT_EQ(last.addSeconds(1e300).ticks(), DateTime::maxTicks);
    EXPECT_EQ(last.addSeconds(-1e300).ticks(), DateTime::minTicks);
    // NaN is neither above nor below a limit, so clamping alone would not settle it; the time
    // stays as it was.
    EXPECT_EQ(start.addSeconds(std::nan("")), start);
    EXPECT_EQ(DateTime::fromTicks(-5, DateKind::Utc).ticks(), DateTime::minTicks);
    EXPECT_EQ(DateTime::fromTicks(DateTime::maxTicks + 1, DateKind::Utc).ticks(),
              DateTime::maxTicks);
}

TEST(Clock, ComparisonsOrderByTime) {
    DateTime earlier = at(2024, 1, 1, 12, 0, 0);
    DateTime later = earlier.addSeconds(1);
    EXPECT_TRUE(later > earlier);
    EXPECT_FALSE(earlier > later);
    EXPECT_FALSE(earlier > earlier);
    EXPECT_TRUE(earlier == at(2024, 1, 1, 12, 0, 0));
    EXPECT_TRUE(earlier != later);
    EXPECT_TRUE(at(2023, 12, 31, 23, 59, 59) < at(2024, 1, 1, 0, 0, 0));
}

TEST(Clock, TimeSpanPartsAreCutTowardZero) {
    struct Case {
        double seconds;
        int minutes;
        int secondsPart;
    };
    // Parts leave out the larger units: 3725 seconds is 1 h 2 min 5 s, which gives 2 and 5, not
    // 62. Both parts of a negative span are cut toward zero, so -75 gives -1 and -15, where
    // rounding down would give -2 and 45.
    const Case cases[] = {
        {0, 0, 0},    {75, 1, 15},    {59.9, 0, 59}, {3600, 0, 0},
        {3725, 2, 5}, {-75, -1, -15}, {-0.5, 0, 0},  {-3725, -2, -5},
    };
    DateTime now = at(2024, 5, 5, 5, 5, 5);
    for (const auto& c : cases) {
        TimeSpan span = now.addSeconds(c.seconds) - now;
        EXPECT_EQ(span.minutesPart(), c.minutes) << c.seconds;
        EXPECT_EQ(span.secondsPart(), c.secondsPart) << c.seconds;
        EXPECT_DOUBLE_EQ(span.totalSeconds(), c.seconds);
    }
}

TEST_F(ClockInTimeZone, LocalAndUtcConvertThroughTheZoneRules) {
    struct Case {
        const char* rule;
        CivilTime utc;
        CivilTime local;
    };
    // In a POSIX rule the offset is what must be added to local time to get UTC, so "XST-5:30" is
    // ahead of UTC by five and a half hours. The EST5EDT rows fall on either side of the March
    // change: five hours behind in January, four in July.
    const Case cases[] = {
        {"XST-5:30", {2024, 1, 1, 0, 0, 0}, {2024, 1, 1, 5, 30, 0}},
        {"EST5EDT,M3.2.0,M11.1.0", {2024, 1, 1, 0, 0, 0}, {2023, 12, 31, 19, 0, 0}},
        {"EST5EDT,M3.2.0,M11.1.0", {2024, 7, 1, 12, 0, 0}, {2024, 7, 1, 8, 0, 0}},
        {"UTC0", {2024, 7, 1, 12, 0, 0}, {2024, 7, 1, 12, 0, 0}},
    };
    for (const auto& c : cases) {
        use(c.rule);
        DateTime utc = DateTime::fromCivil(c.utc, DateKind::Utc).value();
        DateTime local = utc.toLocal();
        EXPECT_EQ(local.kind(), DateKind::Local);
        EXPECT_EQ(local.civil(), c.local) << c.rule;
        EXPECT_EQ(local.toUtc(), utc) << c.rule;
        // Converting to the kind a value already has changes nothing.
        EXPECT_EQ(utc.toUtc(), utc);
        EXPECT_EQ(local.toLocal(), local);
    }
    use("XST-5:30");
    // A quarter second before midnight, so the time ends in .75 of a second. A conversion done in
    // whole seconds would lose that part.
    DateTime fractional = at(2024, 1, 1, 0, 0, 0, DateKind::Utc).addSeconds(-0.25);
    EXPECT_EQ(fractional.toLocal().toUtc(), fractional);
    EXPECT_EQ(fractional.toLocal().ticks() % TimeSpan::ticksPerSecond,
              fractional.ticks() % TimeSpan::ticksPerSecond);
}

TEST_F(ClockFixedNow, FixedNowIsReturnedForItsKindAndConvertedForTheOther) {
    DateTime utc = at(2030, 6, 15, 12, 0, 0, DateKind::Utc);
    Clock::setFixedNow(utc);
    EXPECT_EQ(Clock::nowUtc(), utc);
    // Compared with toLocal() instead of a written-out time, so the result doesn't depend on the
    // zone of the machine.
    EXPECT_EQ(Clock::nowLocal(), utc.toLocal());

    DateTime local = at(2024, 12, 31, 23, 59, 30);
    Clock::setFixedNow(local);
    EXPECT_EQ(Clock::nowLocal(), local);
    EXPECT_EQ(Clock::nowUtc(), local.toUtc());
    // An hour past 23:59:30 on December 31 is 1/1/2025 12:59:30 AM, so the text goes through a new
    // year and the midnight hour on its way back.
    EXPECT_EQ(
        engine::parseText(engine::toText(Clock::nowLocal().addSeconds(3600)), DateKind::Local),
        local.addSeconds(3600));
}

TEST_F(ClockFixedNow, SystemNowIsWholeSecondsAndReadsBackFromItsText) {
    // Set first and then cleared, to show that clearing really returns to the system clock.
    Clock::setFixedNow(at(2030, 1, 1, 0, 0, 0));
    Clock::clearFixedNow();
    // The two readings may fall in different seconds, so they are never compared with each other.
    DateTime utc = Clock::nowUtc();
    DateTime local = Clock::nowLocal();
    EXPECT_EQ(utc.kind(), DateKind::Utc);
    EXPECT_EQ(local.kind(), DateKind::Local);
    // Whole seconds are what lets the current time survive its text form, which drops fractions.
    EXPECT_EQ(utc.ticks() % TimeSpan::ticksPerSecond, 0);
    EXPECT_EQ(local.ticks() % TimeSpan::ticksPerSecond, 0);
    EXPECT_EQ(engine::parseText(engine::toText(local), DateKind::Local), local);

    auto systemSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    DateTime epoch = at(1970, 1, 1, 0, 0, 0, DateKind::Utc);
    // The system clock is read a little later than the value under test, hence the tolerance.
    EXPECT_NEAR((utc - epoch).totalSeconds(), static_cast<double>(systemSeconds), 5.0);
}
