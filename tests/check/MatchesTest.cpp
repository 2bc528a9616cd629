#include <gtest/gtest.h>

#include "check/JokerCheck.h"
#include "check/LottoCheck.h"

namespace kavelorn::check {
namespace {

// Main numbers 1 to 7, bonus numbers 8 to 11, as the form leaves them.
const std::string kDraw = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B";

TEST(MatchesTest, RowsCountTheirMainAndBonusNumbers) {
  struct Case {
    rowfile::LottoRow row;
    int main;
    int bonus;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 20, 21, 22}, 4, 0},
      {{22, 4, 3, 9, 2, 1, 30}, 4, 1},
      {{5, 5, 5, 5, 5, 5, 5}, 7, 0},
      {{8, 9, 10, 11, 8, 12, 13}, 0, 5},
      {{20, 21, 22, 23, 24, 25, 357}, 0, 0},
      {{1, 2, 3, 4, 5, 6, 263}, 6, 0},  // 263 is 7 in a byte: it must not count
      {{-1, 0, 36, 255, 256, 32767, -32768}, 0, 0},
  };
  const WinningTable winning(kDraw);
  for (const Case& c : cases) {
    const Matches matches = winning.MatchesOf(c.row);
    EXPECT_EQ(matches.main, c.main) << c.row[0] << "," << c.row[6];
    EXPECT_EQ(matches.bonus, c.bonus) << c.row[0] << "," << c.row[6];
  }
}

TEST(MatchesTest, ANumberDrawnTwiceCountsTwiceAndAShortDrawHasNoBonusNumbers) {
  // Seven main numbers, 5 among them twice, and only two bonus numbers.
  const WinningTable winning(std::string("\x05\x05\x01\x02\x03\x04\x06\x08\x05", 9));
  EXPECT_EQ(winning.MatchesOf({5, 20, 21, 22, 23, 24, 25}), (Matches{2, 1}));
  EXPECT_EQ(winning.MatchesOf({9, 10, 11, 20, 21, 22, 23}), (Matches{0, 0}));
}

TEST(MatchesTest, JokerNumbersAgreeFromTheirLastDigit) {
  struct Case {
    const char* stored;
    int matches;
  };
  const Case cases[] = {
      {"3811152", 7},
      {"0000152", 3},
      {"9999952", 2},
      {"1234562", 1},
      {"3811150", 0},
      {"381115", 0},
      {"", 0},
      // A longer one is compared in its first seven positions.
      {"38111520", 7},
      {"00001529", 3},
      {"abc1152tail", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountJokerMatches("3811152", c.stored), c.matches) << c.stored;
  }
}

}  // namespace
}  // namespace kavelorn::check
