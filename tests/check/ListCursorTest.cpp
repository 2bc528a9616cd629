/*
 * Walks a cursor through small layouts and compares the whole list of places, so that order and
 * page turns are checked together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "check/ListCursor.h"

namespace kavelorn::check {
namespace {

struct Place {
  int row, column;
  bool new_page;  // the entry before this one filled its page
  friend bool operator==(const Place&, const Place&) = default;
};

std::vector<Place> Places(const ListLayout& layout, int entries) {
  ListCursor cursor(layout);
  std::vector<Place> places;
  bool new_page = false;
  for (int entry = 0; entry < entries; ++entry) {
    // Read before Advance, so the place is this entry's own; what Advance returns belongs to the
    // next entry.
    places.push_back({cursor.row(), cursor.column(), new_page});
    new_page = cursor.Advance();
  }
  return places;
}

TEST(ListCursorTest, DownEachColumnThenAcrossThenANewPage) {
  // Four entries fill this page: rows 5 and 6 at column 3, then at 3 + 20 = 23. The fifth is back
  // at the start.
  const ListLayout two_by_two = {
      .first_row = 5, .last_row = 6, .first_column = 3, .column_width = 20, .columns = 2};
  const std::vector<Place> expected = {
      {5, 3, false}, {6, 3, false}, {5, 23, false}, {6, 23, false}, {5, 3, true}, {6, 3, false},
  };
  EXPECT_EQ(Places(two_by_two, 6), expected);
}

TEST(ListCursorTest, APageOfOneColumnOfOneRow) {
  const ListLayout single = {
      .first_row = 9, .last_row = 9, .first_column = 1, .column_width = 26, .columns = 1};
  const std::vector<Place> expected = {{9, 1, false}, {9, 1, true}, {9, 1, true}};
  EXPECT_EQ(Places(single, 3), expected);
}

}  // namespace
}  // namespace kavelorn::check
