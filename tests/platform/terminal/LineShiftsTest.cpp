/*
 * Checks how a line is brought closer to another by inserting and deleting single cells. Each case
 * compares the shifts that ChooseShifts picks, then replays them in order with ApplyShift and
 * counts the cells that still differ from the wanted line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/LineShifts.h"

namespace kavelorn::platform::terminal {
namespace {

std::vector<Look> LineOf(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(LineShifts, AStretchMovedAColumnIsShiftedAndTheRestLeft) {
  using enum CharacterShift::Kind;
  const struct {
    const char* what;
    std::string shown;
    std::string wanted;
    // The order matters: each column counts in the line as the earlier shifts left it. In the
    // first case the insert at 0 pushes the last L off the edge and the first dot to 13, where the
    // delete pulls the capitals back, leaving the first and last cells to write.
    std::vector<CharacterShift> shifts;
  } cases[] = {
      {"the left part moves right, its new column at the edge",
       "abcdefghijkl......ABCDEFGHIJKL",
       "zabcdefghijkl.....ABCDEFGHIJKL",
       {{kInsert, 0}, {kDelete, 13}}},
      {"the right part moves left",
       "abcdefghijkl......ABCDEFGHIJKL",
       "abcdefghijkl.....ABCDEFGHIJKLz",
       {{kDelete, 17}}},
      {"both, as a picture sliding in from the sides",
       "abcdefghij......ABCDEFGHIJ",
       "zabcdefghij....ABCDEFGHIJy",
       {{kDelete, 15}, {kInsert, 0}, {kDelete, 11}}},
      {"a stretch in the middle moves left, the rest stays",
       "..abcdefghij..xyz",
       "..bcdefghij...xyz",
       {{kDelete, 2}, {kInsert, 12}}},
      {"a short move does not pay for its shifts", "ab..........", "xa..........", {}},
      {"nothing moved", "abcdefghijkl", "abcdXfghijkl", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseShifts(LineOf(c.shown), LineOf(c.wanted), 4), c.shifts) << c.what;
    // The shifts leave only the new cells to write.
    if (c.shifts.empty()) continue;
    auto line = LineOf(c.shown);
    for (const auto shift : c.shifts) ApplyShift(line, shift, '?');
    int differing = 0;
    for (std::size_t i = 0; i < line.size(); ++i) differing += line[i] != Look(c.wanted[i]);
    EXPECT_LE(differing, 3) << c.what;
  }
}

// The line keeps its length: an insert drops the last cell, here d, and a delete opens one at the
// end.
TEST(LineShifts, TheCellMadeEmptyShowsTheFill) {
  auto line = LineOf("abcd");
  ApplyShift(line, {CharacterShift::kInsert, 1}, '_');
  EXPECT_EQ(line, LineOf("a_bc"));
  ApplyShift(line, {CharacterShift::kDelete, 0}, '-');
  EXPECT_EQ(line, LineOf("_bc-"));
}

}  // namespace
}  // namespace kavelorn::platform::terminal
