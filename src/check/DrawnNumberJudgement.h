// The judgement of one typed drawn number, apart from its bell and its blanking: the field's
// text and the numbers taken so far in, the verdict out.
#pragma once

#include <bitset>
#include <string_view>

namespace kavelorn::check {

inline constexpr int kHighestNumber = 35;
// The numbers of one entry taken so far: bit n - 1 for the number n.
using TakenNumbers = std::bitset<kHighestNumber>;

enum class DrawnNumberVerdict {
  kTaken,
  kOutOfRange,  // below 1 or above 35, an empty field included (it reads as 0)
  kTypedTwice,  // the same number as an earlier field of this entry
};

struct DrawnNumber {
  DrawnNumberVerdict verdict;
  int number = 0;  // the number taken, for kTaken
  friend bool operator==(const DrawnNumber&, const DrawnNumber&) = default;
};

// The range is judged on the value as typed (35.4 is above 35), the repeat on its nearest whole
// number, a half going to the even neighbour (1.5 is 2).
[[nodiscard]] DrawnNumber JudgeDrawnNumber(std::string_view field, const TakenNumbers& taken);

}  // namespace kavelorn::check
