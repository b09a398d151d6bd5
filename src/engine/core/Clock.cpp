/*
 * Converts between ticks, calendar fields, text and the local and UTC clocks, and supplies the
 * current time. Calendar work uses std::chrono day counts, while time zone work goes through
 * localtime_r and mktime, with unixEpochTicks bridging the two starting points. Computed ticks
 * pass through fromTicks, which clamps them; given fields pass through fromCivil, which refuses
 * bad ones. A fixed time, shared by the whole process behind a mutex, replaces the system clock
 * while it is set.
 */
#include "engine/core/Clock.hpp"

#include "engine/core/Format.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

constexpr std::int64_t ticksPerMinute = 60 * TimeSpan::ticksPerSecond;
constexpr std::int64_t ticksPerDay = 86'400 * TimeSpan::ticksPerSecond;
// Day zero of the tick count. sys_days counts from 1970, so this must be subtracted from every day
// number before it is turned into ticks.
constexpr std::chrono::sys_days firstDay{std::chrono::year{1} / 1 / 1};
// 1/1/1970, where time_t counts from.
constexpr std::int64_t unixEpochTicks =
    (std::chrono::sys_days{std::chrono::year{1970} / 1 / 1} - firstDay).count() * ticksPerDay;

std::chrono::year_month_day dateOf(const CivilTime& c) {
    return {std::chrono::year{c.year}, std::chrono::month(static_cast<unsigned>(c.month)),
            std::chrono::day(static_cast<unsigned>(c.day))};
}

// Fields must form a real date and time; the year may lie outside the range (the caller clamps).
std::int64_t ticksOf(const CivilTime& c) {
    // For 1/2/0001 12:00:01 AM this is one day, and the result is 864,000,000,000 + 10,000,000
    // ticks.
    std::int64_t days = (std::chrono::sys_days{dateOf(c)} - firstDay).count();
    return days * ticksPerDay +
           ((c.hour * 60 + c.minute) * 60 + c.second) * TimeSpan::ticksPerSecond;
}

// Rounds down where plain division cuts toward zero: -1 / 10 gives 0 with a remainder and
// differing signs, so the result is -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

CivilTime civilOf(const std::tm& t) {
    // A leap second is shown as the last second of its minute.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
            t.tm_hour,        t.tm_min,     t.tm_sec > 59 ? 59 : t.tm_sec};
}

// Reads digits at the front of `text`, between minCount and maxCount of them.
bool takeNumber(std::string_view& text, int minCount, int maxCount, int& out) {
    // Stops at maxCount even when more digits follow, so "123/" read with a limit of 2 leaves "3/"
    // and the caller's next literal fails. Digits are consumed even when the result is false, so
    // the caller must then give up on the text.
    int count = 0;
    out = 0;
    while (count < maxCount && count < static_cast<int>(text.size()) && text[count] >= '0' &&
           text[count] <= '9') {
        out = out * 10 + (text[count] - '0');
        ++count;
    }
    text.remove_prefix(static_cast<std::size_t>(count));
    return count >= minCount;
}

// Leaves the text untouched on a mismatch, which lets parseText try "AM" after "PM" has failed.
bool takeLiteral(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) {
        return false;
    }
    text.remove_prefix(literal.size());
    return true;
}

struct FixedNow {
    std::mutex mutex;
    std::optional<DateTime> value;
};

FixedNow& fixedNow() {
    static FixedNow f;
    return f;
}

std::optional<DateTime> readFixedNow() {
    std::lock_guard lock(fixedNow().mutex);
    // Returns a copy, so time zone conversions run after the lock is released.
    return fixedNow().value;
}

DateTime systemNowUtc() {
    auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return DateTime::fromTicks(unixEpochTicks +
                                   seconds.time_since_epoch().count() * TimeSpan::ticksPerSecond,
                               DateKind::Utc);
}

} // namespace

int TimeSpan::minutesPart() const {
    // A span of 3,725 s holds 62 whole minutes, so this part is 2, and the seconds part is 5.
    return static_cast<int>((ticks_ / ticksPerMinute) % 60);
}

int TimeSpan::secondsPart() const {
    return static_cast<int>((ticks_ / ticksPerSecond) % 60);
}

std::optional<DateTime> DateTime::fromCivil(const CivilTime& c, DateKind kind) {
    // The ranges are tested before dateOf runs because chrono's month and day hold only a small
    // unsigned value, in which a month of 257 could turn into 1.
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 ||
        c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 ||
        c.second > 59) {
        return std::nullopt;
    }
    // Catches days that the month lacks, such as 2/29 in a year that is not a leap year.
    if (!dateOf(c).ok()) {
        return std::nullopt;
    }
    return DateTime(ticksOf(c), kind);
}

DateTime DateTime::fromTicks(std::int64_t ticks, DateKind kind) {
    return DateTime(ticks < minTicks ? minTicks : (ticks > maxTicks ? maxTicks : ticks), kind);
}

CivilTime DateTime::civil() const {
    // Ticks are never negative, so plain division and remainder split them into the day and the
    // time within it.
    std::chrono::year_month_day date{firstDay + std::chrono::days{ticks_ / ticksPerDay}};
    auto secondOfDay = static_cast<int>((ticks_ % ticksPerDay) / TimeSpan::ticksPerSecond);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            secondOfDay / 3600,
            secondOfDay / 60 % 60,
            secondOfDay % 60};
}

DateTime DateTime::addSeconds(double seconds) const {
    if (std::isnan(seconds)) {
        return *this;
    }
    // Limited to the width of the whole range first, so the sum cannot overflow.
    constexpr auto bound = static_cast<double>(maxTicks);
    double delta = std::round(seconds * TimeSpan::ticksPerSecond);
    // This also brings infinity into the range of the cast. The sum then stays within about 6.3e18
    // either way, below the 9.2e18 an int64 can hold.
    delta = delta < -bound ? -bound : (delta > bound ? bound : delta);
    return fromTicks(ticks_ + static_cast<std::int64_t>(delta), kind_);
}

DateTime DateTime::toLocal() const {
    if (kind_ == DateKind::Local) {
        return *this;
    }
    std::int64_t sinceEpoch = ticks_ - unixEpochTicks;
    // localtime_r takes whole seconds, so the fraction is set aside and added back at the end.
    // Rounding down keeps it from being negative: half a second before 1970 is second -1 plus
    // 5,000,000 ticks.
    std::int64_t seconds = floorDiv(sinceEpoch, TimeSpan::ticksPerSecond);
    std::int64_t fraction = sinceEpoch - seconds * TimeSpan::ticksPerSecond;
    auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return DateTime(ticks_, DateKind::Local);
    }
    // The zone's offset can push a date near either end into year 0 or 10000, which fromTicks
    // clamps.
    return fromTicks(ticksOf(civilOf(local)) + fraction, DateKind::Local);
}

DateTime DateTime::toUtc() const {
    if (kind_ == DateKind::Utc) {
        return *this;
    }
    CivilTime c = civil();
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    // Leaves it to mktime to work out whether daylight saving time is in force at that date.
    local.tm_isdst = -1;
    // mktime fills in the weekday only when it succeeds; -1 alone is also a valid time.
    local.tm_wday = -1;
    std::time_t time = std::mktime(&local);
    if (local.tm_wday == -1) {
        return DateTime(ticks_, DateKind::Utc);
    }
    // civil() dropped the fraction, so it is taken from the ticks and put back.
    std::int64_t fraction = ticks_ % TimeSpan::ticksPerSecond;
    return fromTicks(unixEpochTicks + static_cast<std::int64_t>(time) * TimeSpan::ticksPerSecond +
                         fraction,
                     DateKind::Utc);
}

std::string toText(DateTime value) {
    CivilTime c = value.civil();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    return std::to_string(c.month) + "/" + std::to_string(c.day) + "/" +
           format::zeroPadded(c.year, 4) + " " + std::to_string(hour12) + ":" +
           format::twoDigits(c.minute) + ":" + format::twoDigits(c.second) +
           (c.hour < 12 ? " AM" : " PM");
}

std::optional<DateTime> parseText(std::string_view text, DateKind kind) {
    text = format::trimBlanks(text);
    CivilTime c;
    int hour12 = 0;
    if (!takeNumber(text, 1, 2, c.month) || !takeLiteral(text, "/") ||
        !takeNumber(text, 1, 2, c.day) || !takeLiteral(text, "/") ||
        !takeNumber(text, 4, 4, c.year) || !takeLiteral(text, " ") ||
        !takeNumber(text, 1, 2, hour12) || !takeLiteral(text, ":") ||
        !takeNumber(text, 2, 2, c.minute) || !takeLiteral(text, ":") ||
        !takeNumber(text, 2, 2, c.second) || !takeLiteral(text, " ")) {
        return std::nullopt;
    }
    bool pm = takeLiteral(text, "PM");
    // Refuses text after the AM or PM mark, and the hours 0 and 13 that two digits could otherwise
    // give.
    if ((!pm && !takeLiteral(text, "AM")) || !text.empty() || hour12 < 1 || hour12 > 12) {
        return std::nullopt;
    }
    // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    c.hour = hour12 % 12 + (pm ? 12 : 0);
    return DateTime::fromCivil(c, kind);
}

DateTime Clock::nowLocal() {
    if (auto fixed = readFixedNow()) {
        return fixed->toLocal();
    }
    return systemNowUtc().toLocal();
}

DateTime Clock::nowUtc() {
    if (auto fixed = readFixedNow()) {
        return fixed->toUtc();
    }
    return systemNowUtc();
}

void Clock::setFixedNow(DateTime value) {
    std::lock_guard lock(fixedNow().mutex);
    fixedNow().value = value;
}

void Clock::clearFixedNow() {
    std::lock_guard lock(fixedNow().mutex);
    fixedNow().value.reset();
}

} // namespace engine
