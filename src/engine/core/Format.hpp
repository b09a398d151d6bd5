#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts shown on labels and read back from scene data. Rounding works on the exact value
// of a float and takes halves away from zero, so 0.49999997f gives 0 and 2.5f gives 3.
namespace engine::format {

// Remaining time as "m:ss": the time is rounded to whole seconds first, then split into whole
// minutes and seconds 00 to 59 (59.5 gives "1:00"). Negative times and NaN show "0:00"; times
// beyond the 64-bit second count (infinity included) show that count's largest value.
std::string countdown(float seconds);

// The number rounded to a whole number with at least two digits: 7.4 gives "07", 99.5 gives
// "100", -5 gives "-05". A value that rounds to zero has no sign (-0.4 gives "00"). NaN gives
// "NaN", infinities give "Infinity" and "-Infinity".
std::string percent00(float value);

// percent00 followed by "%": the progress labels ("07%", "100%").
std::string percent(float value);

// At least minDigits digits, padded with leading zeros, the minus sign before them: (-5, 2) gives
// "-05". minDigits below 1 counts as 1.
std::string zeroPadded(std::int64_t value, int minDigits);

// At least two digits: 5 gives "05", -5 gives "-05".
std::string twoDigits(int value);

// A plain decimal integer: 1500 gives "1500".
std::string decimal(int value);

// "(" thousands "," the remainder as three digits ")": 2045 gives "(2,045)". Both parts follow
// integer division, so a negative count gives "(-2,-045)".
std::string reviewCount(int n);

// A 32-bit decimal integer with an optional leading '+' or '-', white space (space, tab, line
// feed, vertical tab, form feed, carriage return) allowed before and after. Anything else (inner
// blanks, separators, a decimal point, hex), an empty text and values outside the 32-bit range
// give nullopt.
std::optional<std::int32_t> parseInt32(std::string_view text);

// The text without the white space that parseInt32 allows around a number.
std::string_view trimBlanks(std::string_view text);

} // namespace engine::format
