#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    constexpr std::int64_t ticks() const { return ticks_; }
    double totalSeconds() const { return static_cast<double>(ticks_) / ticksPerSecond; }
    // The minutes (-59..59) and seconds (-59..59) parts of the span, cut toward zero: a span of
    // -75 s has the parts -1 and -15. Hours and days are not in them.
    int minutesPart() const;
    int secondsPart() const;

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DateKind { Local, Utc };

// Calendar fields of a date and time; used to build and take apart DateTime values.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// A date and time from 1/1/0001 to the end of 12/31/9999, in ticks of 100 ns counted from the
// start of that range on the clock of its kind (local wall clock or UTC). Values order by ticks
// first; the kind only separates otherwise equal values. The default value is the start of the
// range in UTC.
class DateTime {
public:
    static constexpr std::int64_t minTicks = 0;
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;

    // nullopt when a field is outside its calendar range (month 13, February 30, hour 24...).
    static std::optional<DateTime> fromCivil(const CivilTime& civil, DateKind kind);
    // Ticks outside the range are clamped to it.
    static DateTime fromTicks(std::int64_t ticks, DateKind kind);

    std::int64_t ticks() const { return ticks_; }
    DateKind kind() const { return kind_; }
    // The calendar fields; the fraction of a second is left out.
    CivilTime civil() const;

    // Rounded to whole ticks; a result outside the range is clamped to it, and NaN adds nothing.
    DateTime addSeconds(double seconds) const;

    // The same instant on the other clock, through the C library's time zone rules. A UTC value
    // is returned unchanged by toUtc, a local one by toLocal. When the C library cannot convert,
    // the ticks stay as they are and only the kind changes.
    DateTime toLocal() const;
    DateTime toUtc() const;

    friend TimeSpan operator-(DateTime later, DateTime earlier) {
        return TimeSpan(later.ticks_ - earlier.ticks_);
    }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    constexpr DateTime(std::int64_t ticks, DateKind kind) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Utc;
};

// The text form of stored dates: "M/d/yyyy h:mm:ss AM" (12-hour clock, noon is "12:00:00 PM",
// midnight "12:00:00 AM"). The fraction of a second is not written, so whole-second values come
// back exactly from parseText.
std::string toText(DateTime value);
// Reads exactly that form, white space around it allowed; the kind is the caller's. Anything
// else, and dates that do not exist, give nullopt.
std::optional<DateTime> parseText(std::string_view text, DateKind kind);

// The current date and time, truncated to whole seconds so that its text form reads back
// exactly. Tests fix it with setFixedNow: a fixed value is returned as given for its own kind and
// converted for the other.
class Clock {
public:
    static DateTime nowLocal();
    static DateTime nowUtc();

    static void setFixedNow(DateTime value);
    static void clearFixedNow();
};

} // namespace engine
