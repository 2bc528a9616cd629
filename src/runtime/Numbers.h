// Conversions between typed text and numbers, and the integer types of stored items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavelorn::runtime {

// The number at the start of a text: an optional sign, digits with an optional point, and an
// optional exponent (E or D, optional sign, digits). Blanks, tabs, CR and LF are skipped
// anywhere; the number ends at the first other character; no number gives 0. A value too large
// for a double is run-time error Overflow.
double TextToNumber(std::string_view text);

// A blank (value >= 0) or "-", then the decimal digits.
std::string NumberToText(std::int32_t value);
// The decimal digits alone, without the sign place: counts as the screens show them.
std::string NumberDigits(std::int32_t value);

// To the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundToNearest(double value);

// Rounded to the nearest whole number; run-time error Overflow when it does not fit.
std::int16_t ToInteger16(double value);
std::int32_t ToInteger32(double value);

}  // namespace kavelorn::runtime
