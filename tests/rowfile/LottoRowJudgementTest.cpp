#include <gtest/gtest.h>

#include "rowfile/LottoRowJudgement.h"

namespace kavelorn::rowfile {
namespace {

TEST(LottoRowJudgementTest, FaultPositionAndCommas) {
  struct Case {
    const char* row;
    RowJudgement judgement;
  };
  const Case cases[] = {
      {"03 08 11 15 23 34 35 ", {RowFault::kNone, 0, 6}},
      {"07 07 07 07 07 07 07", {RowFault::kNone, 0, 6}},  // short: the missing column is blank
      {" 5 5  +5 5. 05 05 05", {RowFault::kNone, 0, 6}},  // read as typed numbers are read
      {"3 8 11 15 23 34 35", {RowFault::kFormat, 3, 0}},
      {"03 08 11x15 23 34 35", {RowFault::kFormat, 9, 2}},
      {"03 08 11 15 23 34 357", {RowFault::kFormat, 21, 6}},
      {"", {RowFault::kBelowOne, 1, 6}},
      {"03 -1 11 15 23 34 35", {RowFault::kBelowOne, 4, 6}},
      {"03 .5 11 15 23 34 35", {RowFault::kBelowOne, 4, 6}},  // 0.5 rounds to 0
      {"03 08 36 15 23 34 35", {RowFault::kAboveHighest, 7, 6}},
      // Meant so: one above 35 does not stop the scan, so a later fault is the one named.
      {"03 40 11 15 50 34 35", {RowFault::kAboveHighest, 13, 6}},
      {"03 40 11 15 00 34 35", {RowFault::kBelowOne, 13, 6}},
      {"03 08 11 15 23 34 99", {RowFault::kAboveHighest, 19, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeLottoRow(c.row), c.judgement) << '"' << c.row << '"';
  }
}

}  // namespace
}  // namespace kavelorn::rowfile
