/*
 * Converts text to doubles, 32-bit integers to text, and doubles to whole numbers that fit a given
 * type. For text, Collect copies the number's characters without blanks or sign through a Scanner,
 * ReadDecimal turns them into a value, and TextToNumber puts the sign back and decides what a
 * value out of range becomes. ToInteger rounds first and checks the range afterwards, for both
 * integer widths.
 */
#include "runtime/Numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

bool IsSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsExponentMark(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// Walks a text character by character, stepping over the skipped characters.
class Scanner {
 public:
  // Skipping here and after each Advance keeps position_ on a character that counts or at the end,
  // so Peek never shows a blank.
  explicit Scanner(std::string_view text) : text_(text) { Skip(); }
  bool AtEnd() const { return position_ >= text_.size(); }
  // The '\0' at the end is no digit, sign, point or exponent mark, so the loops in Collect stop
  // there without a test of their own.
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
  void Advance() {
    ++position_;
    Skip();
  }

 private:
  void Skip() {
    while (!AtEnd() && IsSkipped(text_[position_])) ++position_;
  }
  std::string_view text_;
  std::size_t position_ = 0;
};

// The number's characters without blanks, and the power of ten of its leading digit, which
// tells an overflow from an underflow when the value does not fit a double.
struct NumberText {
  std::string digits;  // in the form std::from_chars reads
  bool negative = false;
  bool any_digit = false;
  long long magnitude = 0;
};

long long SaturatingAppendDigit(long long value, char digit) {
  // A value up to kLimit still fits after another digit, and a larger one stops growing. That
  // leaves room to add the digit counts to the exponent in Collect.
  constexpr long long kLimit = std::numeric_limits<long long>::max() / 20;
  return value > kLimit ? value : value * 10 + (digit - '0');
}

NumberText Collect(std::string_view text) {
  Scanner scan(text);
  NumberText number;
  if (scan.Peek() == '+' || scan.Peek() == '-') {
    number.negative = scan.Peek() == '-';
    scan.Advance();
  }
  bool leading = true;
  long long integer_digits = 0;
  long long leading_fraction_zeros = 0;
  for (; IsDigit(scan.Peek()); scan.Advance()) {
    number.digits.push_back(scan.Peek());
    number.any_digit = true;
    // Leading zeros are left out of the count, so "007" has one integer digit.
    if (scan.Peek() != '0') leading = false;
    if (!leading) ++integer_digits;
  }
  if (scan.Peek() == '.') {
    number.digits.push_back('.');
    for (scan.Advance(); IsDigit(scan.Peek()); scan.Advance()) {
      number.digits.push_back(scan.Peek());
      number.any_digit = true;
      if (leading && scan.Peek() == '0') ++leading_fraction_zeros;
      if (scan.Peek() != '0') leading = false;
    }
  }
  if (!number.any_digit) return number;
  long long exponent = 0;
  if (IsExponentMark(scan.Peek())) {
    // Looks ahead on a copy, and the exponent goes into digits only once a digit is seen after the
    // mark, so "12E+" reads as 12. D is written as e, the form the readers know.
    Scanner after_mark = scan;
    after_mark.Advance();
    bool exponent_negative = false;
    if (after_mark.Peek() == '+' || after_mark.Peek() == '-') {
      exponent_negative = after_mark.Peek() == '-';
      after_mark.Advance();
    }
    if (IsDigit(after_mark.Peek())) {
      number.digits += exponent_negative ? "e-" : "e";
      for (; IsDigit(after_mark.Peek()); after_mark.Advance()) {
        number.digits.push_back(after_mark.Peek());
        exponent = SaturatingAppendDigit(exponent, after_mark.Peek());
      }
      if (exponent_negative) exponent = -exponent;
    }
  }
  // "123.4" gives 3, "0.00123" gives -2 and "12E400" gives 402. Only the sign matters later, to
  // tell too large from too small.
  number.magnitude = (integer_digits > 0 ? integer_digits : -leading_fraction_zeros) + exponent;
  return number;
}

// The value of the decimal digits (with a point and an exponent), and whether it lay beyond
// the range of a double. Where the standard library lacks the floating-point from_chars, strtod
// reads it; the C libraries of those systems read the point whatever the locale.
struct Decimal {
  double value = 0.0;
  bool out_of_range = false;
};

Decimal ReadDecimal(const std::string& digits) {
#ifdef __cpp_lib_to_chars
  Decimal decimal;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), decimal.value);
  decimal.out_of_range = result.ec == std::errc::result_out_of_range;
  return decimal;
#else
  // strtod sets errno on a failure but does not clear it on success, so an older ERANGE would be
  // taken for its own.
  errno = 0;
  const double value = std::strtod(digits.c_str(), nullptr);
  return {errno == ERANGE ? 0.0 : value, errno == ERANGE};
#endif
}

}  // namespace

double TextToNumber(std::string_view text) {
  const NumberText number = Collect(text);
  if (!number.any_digit) return 0.0;
  const auto [value, out_of_range] = ReadDecimal(number.digits);
  if (out_of_range) {
    // "1E400" has magnitude 401 and is Overflow; "1E-400" has -399 and becomes 0.
    if (number.magnitude > 0) throw RuntimeError(ErrorCode::kOverflow);
    return 0.0;
  }
  if (!std::isfinite(value)) throw RuntimeError(ErrorCode::kOverflow);
  // Adding 0.0 turns a negative zero into a plain one, so "-0" gives 0.
  return number.negative ? -value + 0.0 : value;
}

std::string NumberToText(std::int32_t value) {
  // Widened before the sign is changed, as -2147483648 has no positive counterpart in 32 bits; its
  // magnitude does fit the unsigned type.
  const auto magnitude =
      static_cast<std::uint32_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
  char text[16];
  text[0] = value < 0 ? '-' : ' ';
  // The sign place and at most 10 digits fit the 16 characters, so the result's error code needs
  // no test.
  const auto end = std::to_chars(text + 1, text + sizeof text, magnitude).ptr;
  return std::string(text, end);
}

std::string NumberDigits(std::int32_t value) {
  std::string text = NumberToText(value);
  text.erase(0, 1);
  return text;
}

double RoundToNearest(double value) {
  // Follows the current floating-point rounding mode; halves go to the even neighbour in the
  // default one, so code that changes the mode changes this too.
  return std::nearbyint(value);
}

namespace {

template <typename Integer>
Integer ToInteger(double value) {
  const double rounded = RoundToNearest(value);
  // Written as a negated test so that NaN, for which both comparisons are false, is Overflow too.
  // For 16 bits, 32767.4 rounds to 32767 and passes, while 32767.5 rounds to 32768 and is refused.
  if (!(rounded >= std::numeric_limits<Integer>::min() &&
        rounded <= std::numeric_limits<Integer>::max())) {
    throw RuntimeError(ErrorCode::kOverflow);
  }
  return static_cast<Integer>(rounded);
}

}  // namespace

std::int16_t ToInteger16(double value) {
  return ToInteger<std::int16_t>(value);
}
std::int32_t ToInteger32(double value) {
  return ToInteger<std::int32_t>(value);
}

}  // namespace kavelorn::runtime
