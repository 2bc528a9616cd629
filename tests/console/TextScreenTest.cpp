/*
 * Checks that TextScreen prints, clears and reads text directly in the screen's cells, with the
 * colour in the high byte. Rows and columns count from 1 and lead into one run of 80-cell lines,
 * so text that passes column 80 goes on in the next row, and what falls before the first cell or
 * after the last is dropped. SetUp fills the screen with blanks in one colour, so that a test can
 * see what changed.
 */
#include <gtest/gtest.h>

#include "console/TextScreen.h"
#include "support/TestMachine.h"

namespace kavelorn::console {
namespace {

using testing::TestMachine;

class TextScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { test.screen().cells.fill(' ' | 0x07 << 8); }
  TestMachine test;
  TextScreen text{test.screen()};
};

TEST_F(TextScreenTest, PrintAtWritesCharactersAndColour) {
  text.PrintAt("Hej", 3, 5, 31);
  EXPECT_EQ(test.Cell(3, 5), 'H' | 31 << 8);
  EXPECT_EQ(test.Cell(3, 7), 'j' | 31 << 8);
  EXPECT_EQ(test.Cell(3, 8), ' ' | 0x07 << 8);
}

TEST_F(TextScreenTest, PrintAtWithColour255KeepsEveryCellsColours) {
  // Two different colours, so that carrying the first cell's colour along to the second would
  // show.
  test.screen().cells[0] = 'a' | 0x1E << 8;
  test.screen().cells[1] = 'b' | 0x74 << 8;
  text.PrintAt("XY", 1, 1, kKeepColours);
  EXPECT_EQ(test.Cell(1, 1), 'X' | 0x1E << 8);
  EXPECT_EQ(test.Cell(1, 2), 'Y' | 0x74 << 8);
}

TEST_F(TextScreenTest, EmptyTextsChangeNothing) {
  const auto before = test.screen().cells;
  text.PrintAt("", 5, 5, 14);
  std::string empty;
  text.ReadScreenText(5, 5, empty);
  EXPECT_EQ(test.screen().cells, before);
  EXPECT_EQ(empty, "");
}

TEST_F(TextScreenTest, ALongTextContinuesOnTheNextRow) {
  // Columns 75 to 80 take six characters; the other four start row 4.
  text.PrintAt("0123456789", 3, 75, 14);
  EXPECT_EQ(test.Row(3).substr(74), "012345");
  EXPECT_EQ(test.Row(4).substr(0, 5), "6789 ");
}

TEST_F(TextScreenTest, NothingIsWrittenOutsideTheCells) {
  text.PrintAt("ABCDEF", 25, 78, 14);
  EXPECT_EQ(test.Row(25).substr(77), "ABC");
  text.PrintAt("xyz", 0, 1, 14);  // the row term wraps to line 256: off the screen
  text.PrintAt("pq", 1, -1, 14);  // starts two cells before the first
  EXPECT_EQ(test.Row(1).substr(0, 2), "  ");
  // The string's length sets how many cells are read, and the ? marks show which characters were
  // left alone.
  std::string read(6, '?');
  text.ReadScreenText(25, 78, read);
  EXPECT_EQ(read, "ABC???") << "cells past the last are not read";
  text.ClearBlock(24, 79, 40, 200, 0x1E);
  EXPECT_EQ(test.Cell(25, 80), ' ' | 0x1E << 8);
}

TEST_F(TextScreenTest, ClearBlockBlanksExactlyItsRectangle) {
  test.screen().cells.fill('#' | 0x07 << 8);
  text.ClearBlock(11, 1, 11, 80, 14);
  EXPECT_EQ(test.Row(11), std::string(80, ' '));
  EXPECT_EQ(test.Cell(11, 1) >> 8, 14);
  EXPECT_EQ(test.Row(10), std::string(80, '#'));
  EXPECT_EQ(test.Row(12), std::string(80, '#'));
  text.ClearBlock(5, 48, 5, 49, 116);
  // Index 46 is column 47, so these are columns 47 to 50: the block with one untouched cell on
  // each side.
  EXPECT_EQ(test.Row(5).substr(46, 4), "#  #");
  EXPECT_EQ(test.Cell(5, 48), ' ' | 116 << 8);
  EXPECT_EQ(test.Cell(5, 50), '#' | 0x07 << 8);
  text.ClearBlock(1, 1, 1, 2, kKeepColours);
  EXPECT_EQ(test.Cell(1, 1), ' ' | 0x07 << 8);
  const auto before = test.screen().cells;
  text.ClearBlock(9, 10, 8, 10, 14);  // inverted: nothing
  EXPECT_EQ(test.screen().cells, before);
}

TEST_F(TextScreenTest, ReadScreenTextIgnoresColours) {
  text.PrintAt("03 08 11", 11, 1, 30);
  text.PrintAt(" 15 23 34 35", 11, 9, 14);
  // The texts fill columns 1 to 8 and 9 to 20, so a length of 21 takes in one blank cell more.
  std::string row(21, ' ');
  text.ReadScreenText(11, 1, row);
  EXPECT_EQ(row, "03 08 11 15 23 34 35 ");
}

}  // namespace
}  // namespace kavelorn::console
