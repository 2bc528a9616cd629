/*
 * Exercises ScreenBlocks, which scrolls rectangles of the text screen and copies rectangles of
 * cells onto it from an array. Rows and columns count from 1, and a cell holds its character in
 * the low byte and its colour in the high byte. SetUp gives each line a letter and a colour of its
 * own, so a test can tell from a cell which line it came from. Each operation shows one frame and
 * then pauses on the machine's clock, which the last test counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/ScreenBlocks.h"
#include "support/RuntimeErrors.h"
#include "support/TestMachine.h"

namespace kavelorn::console {
namespace {

constexpr auto kOutside = runtime::ErrorCode::kSubscriptOutOfRange;

using platform::Screen;
using testing::TestMachine;

class ScreenBlocksTest : public ::testing::Test {
 protected:
  // Every line of the screen holds its own letter, in its own colour.
  void SetUp() override {
    for (int index = 0; index < Screen::kCells; ++index) {
      const int line = index / Screen::kColumns;
      test.screen().cells[index] = static_cast<std::uint16_t>(('A' + line) | (line + 1) << 8);
    }
  }
  char Letter(int row, int column) const { return static_cast<char>(test.Cell(row, column)); }
  int Colour(int row, int column) const { return test.Cell(row, column) >> 8; }

  TestMachine test;
  TextScreen text{test.screen()};
  // Must stay last: it is built from text, which is built from the screen inside test.
  ScreenBlocks blocks{text, test.machine().clock};
};

TEST_F(ScreenBlocksTest, NoLinesToMoveChangesNothing) {
  const auto before = test.screen().cells;
  blocks.ScrollBlockDown(1, 1, 25, 80, 0, 0);
  blocks.ScrollBlockUp(1, 1, 25, 80, 0, kActivePage);
  EXPECT_EQ(test.screen().cells, before);
}

TEST_F(ScreenBlocksTest, ScrollingDownLines3To25) {
  blocks.ScrollBlockDown(3, 1, 25, 80, 1, 0);
  EXPECT_EQ(Letter(1, 1), 'A');
  EXPECT_EQ(Letter(2, 80), 'B');
  EXPECT_EQ(Letter(3, 1), ' ') << "line 3 blank";
  EXPECT_EQ(Colour(3, 1), 3) << "in its old colour";
  EXPECT_EQ(Letter(4, 40), 'C');
  EXPECT_EQ(Colour(4, 40), 3) << "cells move with their colours";
  EXPECT_EQ(Letter(25, 1), 'X') << "line 24 went to line 25; the old line 25 is lost";
}

TEST_F(ScreenBlocksTest, ScrollingUpIsTheMirrorImage) {
  blocks.ScrollBlockUp(1, 1, 25, 80, 1, 0);
  EXPECT_EQ(Letter(1, 1), 'B');
  EXPECT_EQ(Letter(24, 1), 'Y');
  EXPECT_EQ(Letter(25, 1), ' ');
  EXPECT_EQ(Colour(25, 1), 25);
}

TEST_F(ScreenBlocksTest, MovingAsManyLinesAsTheBlockHasBlanksItAll) {
  blocks.ScrollBlockDown(5, 10, 8, 20, 4, kActivePage);
  for (int row = 5; row <= 8; ++row) {
    EXPECT_EQ(test.Row(row).substr(9, 11), std::string(11, ' ')) << row;
    EXPECT_EQ(Colour(row, 10), row) << row;
    EXPECT_EQ(Letter(row, 9), 'A' + row - 1) << "left of the block untouched";
    EXPECT_EQ(Letter(row, 21), 'A' + row - 1) << "right of the block untouched";
  }
  EXPECT_EQ(Letter(9, 10), 'I');
}

TEST_F(ScreenBlocksTest, OneCellBlocks) {
  blocks.ScrollBlockUp(7, 7, 7, 7, 1, 0);
  EXPECT_EQ(Letter(7, 7), ' ');
  EXPECT_EQ(Letter(7, 8), 'G');
  // One cell is enough although the source width is 80, because the width only counts from the
  // block's second line on.
  const std::vector<std::uint16_t> source{'z' | 0x1E << 8};
  blocks.CopyBlockToScreen(3, 3, 3, 3, 80, source, 0);
  EXPECT_EQ(test.Cell(3, 3), 'z' | 0x1E << 8);
  EXPECT_EQ(Letter(3, 4), 'C');
}

TEST_F(ScreenBlocksTest, CopyTakesEachLineSourceWidthCellsOn) {
  std::vector<std::uint16_t> source(2001);
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i] = static_cast<std::uint16_t>(('a' + i % 80 % 26) | 0x70 << 8);
  }
  source[80] = '!' | 0x70 << 8;  // line 2, column 1 of the picture
  blocks.CopyBlockToScreen(1, 1, 25, 5, 80, source, 0);
  EXPECT_EQ(test.Row(1).substr(0, 6), "abcdeA");
  EXPECT_EQ(test.Row(2).substr(0, 6), "!bcdeB");
  EXPECT_EQ(Colour(25, 5), 0x70);
}

TEST_F(ScreenBlocksTest, EveryWidthOfBlockCopiesItsCellsAndNoOthers) {
  // Source cell i holds 1000 + i; the block is lines 2 and 3, of every width from every column
  // that leaves room for it.
  std::vector<std::uint16_t> source(2000);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint16_t>(1000 + i);
  for (int width = 1; width <= Screen::kColumns; ++width) {
    for (int left = 1; left + width - 1 <= Screen::kColumns; left += 7) {
      SetUp();
      blocks.CopyBlockToScreen(2, left, 3, left + width - 1, 80, source, 3);
      for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
          const bool inside = row >= 2 && row <= 3 && column >= left && column < left + width;
          // With offset 3 the block's first cell gets 1003, and the cell below it gets 1083, 80
          // source cells further on.
          const int expected =
              inside ? 1000 + 3 + (row - 2) * 80 + (column - left) : ('A' + row - 1) | row << 8;
          // ASSERT ends the test at the first wrong cell, so one mistake does not report thousands
          // of cells.
          ASSERT_EQ(test.Cell(row, column), expected)
              << "width " << width << " from column " << left << ", at " << row << "," << column;
        }
      }
    }
  }
}

TEST_F(ScreenBlocksTest, ACopyFromTheDisplayItselfMovesAsIfReadFirst) {
  // Line 1 shifted right by three cells within itself: each cell read before it is written.
  std::string line;
  for (int i = 0; i < Screen::kColumns; ++i) line += static_cast<char>('a' + i % 26);
  for (int i = 0; i < Screen::kColumns; ++i) test.screen().cells[i] = line[i];
  // A view and not a copy, so source and destination are the same cells.
  const std::span<const std::uint16_t> display(test.screen().cells);
  // Cells 0 to 76 go to columns 4 to 80. Written one at a time from the left, abc would repeat
  // along the whole line instead.
  blocks.CopyBlockToScreen(1, 4, 1, 80, 80, display, 0);
  EXPECT_EQ(test.Row(1), line.substr(0, 3) + line.substr(0, 77));
}

TEST_F(ScreenBlocksTest, ABlockPartlyOffTheScreenCopiesWhatFallsOnIt) {
  // Source cell i holds i: a block from line 0, column 0 to line 26, column 81 in a source 100
  // wide puts source cell (line, column) on screen row line, column column where both exist.
  std::vector<std::uint16_t> source(2700);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint16_t>(i);
  blocks.CopyBlockToScreen(0, 0, 26, 81, 100, source, 0);
  // The four corners and one cell in the middle: row 1, column 1 must hold 101 and row 25, column
  // 80 must hold 2580.
  const struct { int row, column; } cases[] = {{1, 1}, {1, 80}, {25, 1}, {25, 80}, {13, 40}};
  for (const auto& c : cases) {
    EXPECT_EQ(test.Cell(c.row, c.column), c.row * 100 + c.column) << c.row << "," << c.column;
  }
  // Wholly off the screen: nothing changes.
  const auto before = test.screen().cells;
  blocks.CopyBlockToScreen(26, 1, 30, 80, 100, source, 0);
  blocks.CopyBlockToScreen(1, 81, 25, 90, 100, source, 0);
  EXPECT_EQ(test.screen().cells, before);
}

TEST_F(ScreenBlocksTest, ACopyFromOutsideItsArrayIsRefusedWhole) {
  const std::vector<std::uint16_t> source(2001, 'q');
  const auto before = test.screen().cells;
  // The last cell needed is 40 + 24 * 80 + 79 = 2039, but the source ends at cell 2000. The upper
  // lines would fit, so the unchanged screen shows that not even those are written.
  EXPECT_EQ(
      testing::RuntimeErrorOf([&] { blocks.CopyBlockToScreen(1, 1, 25, 80, 80, source, 40); }),
      kOutside);
  EXPECT_EQ(testing::RuntimeErrorOf([&] { blocks.CopyBlockToScreen(1, 1, 1, 80, 80, source, -1); }),
            kOutside);
  EXPECT_EQ(test.screen().cells, before);
}

TEST_F(ScreenBlocksTest, EachOperationIsOneShownFrameFollowedByAPause) {
  const std::vector<std::uint16_t> source(2001, 'q');
  blocks.CopyBlockToScreen(1, 1, 25, 80, 80, source, 0);
  blocks.ScrollBlockDown(1, 1, 25, 80, 1, 0);
  blocks.ScrollBlockUp(1, 1, 25, 80, 1, 0);
  EXPECT_EQ(test.headless.screen().frames(), 3);
  // The three pauses account for all the time on the clock.
  EXPECT_EQ(test.machine().clock.Now(), 3 * kFrameTime);
}

}  // namespace
}  // namespace kavelorn::console
