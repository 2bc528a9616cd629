/*
 * Judges typed texts against a set in which 2 and 35 are already taken. The cases pin the order of
 * the steps: the range is tested on the value as typed, then it is rounded, and only the whole
 * number is looked up in the set.
 */
#include <gtest/gtest.h>

#include "check/DrawnNumberJudgement.h"

namespace kavelorn::check {
namespace {

TEST(DrawnNumberJudgementTest, RangeOnTheTypedValueRepeatsOnTheWholeNumber) {
  TakenNumbers taken;
  // Number n has bit n - 1.
  taken.set(2 - 1);
  taken.set(35 - 1);
  struct Case {
    const char* field;
    // A refusal leaves the number at its default, while kTaken carries the rounded one: 3.5 gives
    // 4.
    DrawnNumber judged;
  };
  const Case cases[] = {
      {"7", {DrawnNumberVerdict::kTaken, 7}},
      {" 1", {DrawnNumberVerdict::kTaken, 1}},
      {"34", {DrawnNumberVerdict::kTaken, 34}},
      {"", {DrawnNumberVerdict::kOutOfRange}},  // reads as 0
      {"0", {DrawnNumberVerdict::kOutOfRange}},
      {"-3", {DrawnNumberVerdict::kOutOfRange}},
      {"36", {DrawnNumberVerdict::kOutOfRange}},
      {"35.4", {DrawnNumberVerdict::kOutOfRange}},  // above 35 before any rounding
      {".9", {DrawnNumberVerdict::kOutOfRange}},    // below 1 before any rounding
      {"35", {DrawnNumberVerdict::kTypedTwice}},
      {"2", {DrawnNumberVerdict::kTypedTwice}},
      {"1.5", {DrawnNumberVerdict::kTypedTwice}},  // a half goes to the even neighbour: 2
      {"2.5", {DrawnNumberVerdict::kTypedTwice}},
      {"3.5", {DrawnNumberVerdict::kTaken, 4}},
      {"x", {DrawnNumberVerdict::kOutOfRange}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeDrawnNumber(c.field, taken), c.judged) << '"' << c.field << '"';
  }
}

}  // namespace
}  // namespace kavelorn::check
