/*
 * Turns numbers into label texts and reads whole numbers back from text. The formatters round
 * first, then write the magnitude, pad it with zeros and put the sign in front last, so padding
 * never lands before a minus. Out-of-range and non-finite input is sorted out before any
 * conversion to an integer.
 */
#include "engine/core/Format.hpp"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace engine::format {
namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The size is compared as an int, so a negative minimum stays below it instead of wrapping to a
// huge unsigned number.
std::string withMinDigits(std::string digits, int minDigits) {
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return digits;
}

} // namespace

std::string countdown(float seconds) {
    std::int64_t total = 0;
    // The float is compared with 2 to the 63rd because converting a value that large to int64 is
    // undefined. NaN fails both comparisons and leaves the total at 0.
    if (seconds >= 0x1p63f) {
        total = std::numeric_limits<std::int64_t>::max();
    } else if (seconds > 0) {
        total = static_cast<std::int64_t>(std::round(seconds));
    }
    // 125.4 rounds to 125, which gives 2 and 5, so "2:05".
    return std::to_string(total / 60) + ":" + zeroPadded(total % 60, 2);
}

std::string percent00(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    float rounded = std::round(value);
    // Also true for negative zero, which -0.4 rounds to.
    if (rounded == 0) {
        return "00";
    }
    // A float holds at most 39 integer digits; fixed notation of a whole value is exact.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded),
                                      std::chars_format::fixed, 0);
    std::string digits = withMinDigits(std::string(buffer, end), 2);
    return rounded < 0 ? "-" + digits : digits;
}

std::string percent(float value) {
    return percent00(value) + "%";
}

std::string zeroPadded(std::int64_t value, int minDigits) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The largest 64-bit magnitude has 20 digits, so it fits.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    std::string digits = withMinDigits(std::string(buffer, end), minDigits);
    return value < 0 ? "-" + digits : digits;
}

std::string twoDigits(int value) {
    return zeroPadded(value, 2);
}

std::string decimal(int value) {
    return std::to_string(value);
}

// A count below a thousand keeps its zero part: 12 gives "(0,012)".
std::string reviewCount(int n) {
    return fmt::format("({},{})", decimal(n / 1000), zeroPadded(n % 1000, 3));
}

// The result points into the caller's characters and must not outlive them; a text of blanks only
// gives an empty view.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    text = trimBlanks(text);
    std::size_t begin = 0;
    std::size_t end = text.size();
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    // One past the largest magnitude (that of the most negative value) is enough to know it
    // overflowed; leading zeros never grow the value.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Stopping at once also keeps the next multiplication by ten far inside 64 bits, however
        // long the text is.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    // The limit admits 2147483648 for the sake of its negative; without the minus sign it is one
    // too large and is refused here.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace engine::format
