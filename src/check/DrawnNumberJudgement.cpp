/*
 * Judges the range before the repeat, because a value from 1 to 35 rounds to a number whose index
 * into taken lies within 0 to 34.
 */
#include "check/DrawnNumberJudgement.h"

#include "runtime/Numbers.h"

namespace kavelorn::check {

DrawnNumber JudgeDrawnNumber(std::string_view field, const TakenNumbers& taken) {
  const double value = runtime::TextToNumber(field);
  if (value < 1 || value > kHighestNumber) return {DrawnNumberVerdict::kOutOfRange};
  const int number = static_cast<int>(runtime::RoundToNearest(value));
  if (taken[static_cast<std::size_t>(number - 1)]) return {DrawnNumberVerdict::kTypedTwice};
  return {DrawnNumberVerdict::kTaken, number};
}

}  // namespace kavelorn::check
