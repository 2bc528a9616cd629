/*
 * Checks the conversions between text and numbers and the rounding that narrows a double to 16 or
 * 32 bits. Narrowing rounds first and tests the range afterwards, so a fraction can decide whether
 * a value fits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Numbers.h"
#include "support/RuntimeErrors.h"

namespace kavelorn::runtime {
namespace {

TEST(TextToNumber, ReadsTheNumberAtTheStart) {
  // Blanks, tabs and line ends are skipped even between digits, so "1 2" is 12 here, while the
  // item readers see two items. Reading stops at the first character that cannot continue the
  // number, and an exponent without digits is dropped: "1E+" is 1. D marks an exponent just as E
  // does.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"5", 5},
      {"03", 3},
      {"35", 35},
      {" 5", 5},
      {"5 ", 5},
      {"+5", 5},
      {"-5", -5},
      {"- 5", -5},
      {"1 2", 12},
      {"1\t2\r\n3", 123},
      {"5.", 5},
      {".5", 0.5},
      {"2.5", 2.5},
      {"1.5.2", 1.5},
      {"1E2", 100},
      {"1e+2", 100},
      {"15E-1", 1.5},
      {"2D1", 20},
      {"1E", 1},
      {"1E+", 1},
      {"1 E 2", 100},
      {"35,7", 35},
      {"12a3", 12},
      {"+-5", 0},
      {"-", 0},
      {".", 0},
      {"E5", 0},
      {"1E-400", 0},
      {"00000000000000000000042", 42},
      {"357", 357},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, ANumberTooLargeForADoubleIsOverflow) {
  for (const char* text : {"1E400", "1D99999999999999999999", "-9E999"}) {
    EXPECT_EQ(testing::RuntimeErrorOf([&] { TextToNumber(text); }), ErrorCode::kOverflow) << text;
  }
}

TEST(TextToNumber, NegativeZeroIsZero) {
  // -0.0 compares equal to 0, so only the sign bit can tell them apart.
  EXPECT_FALSE(std::signbit(TextToNumber("-0")));
}

TEST(NumberToText, SignPlaceThenDigits) {
  EXPECT_EQ(NumberToText(5), " 5");
  EXPECT_EQ(NumberToText(0), " 0");
  EXPECT_EQ(NumberToText(-3), "-3");
  // The lowest value has no positive counterpart in 32 bits, so plain negation would overflow.
  EXPECT_EQ(NumberToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(NumberDigits(0), "0") << "the digits alone";
  EXPECT_EQ(NumberDigits(-3), "3") << "a negative count shows only its digits";
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value, rounded;
  } cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const auto& c : cases) EXPECT_EQ(RoundToNearest(c.value), c.rounded) << c.value;
}

TEST(IntegerItems, OverflowAtTheEdgesOfTheirTypes) {
  EXPECT_EQ(ToInteger16(32767), 32767);
  EXPECT_EQ(ToInteger16(32767.4), 32767);
  EXPECT_EQ(ToInteger16(-32768.5), -32768) << "rounds to the even -32768";
  EXPECT_EQ(ToInteger32(2147483647), 2147483647);
  EXPECT_EQ(ToInteger32(-2147483648.0), -2147483647 - 1);
  // 32767.5 rounds to 32768 and -32768.6 to -32769, both just outside.
  for (double value : {32768.0, 32767.5, -32768.6, 1e300}) {
    EXPECT_EQ(testing::RuntimeErrorOf([&] { ToInteger16(value); }), ErrorCode::kOverflow) << value;
  }
  for (double value : {2147483648.0, 2147483647.5, -2147483649.0}) {
    EXPECT_EQ(testing::RuntimeErrorOf([&] { ToInteger32(value); }), ErrorCode::kOverflow) << value;
  }
}

}  // namespace
}  // namespace kavelorn::runtime
