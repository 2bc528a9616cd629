/*
 * Compares two grids of cells, passed as flat strings, and checks which stretch of each row is
 * reported as changed. SpansOf fixes the row width and the meaning of equal, and a table of
 * before-and-after pairs runs through it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "platform/ChangedSpans.h"

namespace kavelorn::platform {

// gtest finds this by argument-dependent lookup, so it has to stand outside the unnamed namespace
// below.
void PrintTo(const RowSpan& span, std::ostream* out) {
  *out << "row " << span.row << " columns " << span.first << "-" << span.last;
}

namespace {

std::vector<RowSpan> SpansOf(std::string_view before, std::string_view after) {
  // Four cells make a row, so twelve characters are three rows, and the X at index 5 is row 1,
  // column 1.
  return ChangedSpans(std::span<const char>(before), std::span<const char>(after), 4,
                      [](char a, char b) { return a == b; });
}

TEST(ChangedSpans, EachChangedRowFromItsFirstToItsLastChangedCell) {
  struct Case {
    const char* what;
    std::string_view before;
    std::string_view after;
    std::vector<RowSpan> spans;
  };
  const Case cases[] = {
      {"nothing changed", "abcdefghijkl", "abcdefghijkl", {}},
      {"one cell", "abcdefghijkl", "abcdeXghijkl", {{1, 1, 1}}},
      {"a row's ends, the middle alike", "abcdefghijkl", "Xbcdefghijk.", {{0, 0, 0}, {2, 3, 3}}},
      {"first and last cell of a row", "abcdefghijkl", "abcdXfgYijkl", {{1, 0, 3}}},
      {"every cell", "abcdefghijkl", "ABCDEFGHIJKL", {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SpansOf(c.before, c.after), c.spans) << c.what;
}

}  // namespace
}  // namespace kavelorn::platform
