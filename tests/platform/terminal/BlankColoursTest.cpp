/*
 * Checks how TerminalCells recolours blank cells: each keeps its own background but takes the
 * foreground and blink of a neighbouring character in its row. The colour comes from the left
 * where there is a character, otherwise from the right.
 */
#include <gtest/gtest.h>

#include "platform/terminal/BlankColours.h"

namespace kavelorn::platform::terminal {
namespace {

constexpr std::uint16_t Cell(char glyph, std::uint8_t attribute) {
  // The inner cast matters where char is signed: '\xFF' would otherwise widen to -1 and overwrite
  // the attribute's bits.
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(glyph) | attribute << 8);
}

TEST(BlankColours, BlanksTakeTheColourOfTheCellBeforeThem) {
  Screen::CellMemory cells{};
  cells.fill(Cell(' ', 0x07));
  // The cases share one row and depend on their order. The blank 0x17 after a 0x1E letter keeps
  // background 1 and takes foreground E, giving 0x1E.
  const struct {
    const char* what;
    int column;
    std::uint16_t cell;
    std::uint16_t shown;
  } cases[] = {
      {"a letter stays as it is", 0, Cell('A', 0x1E), Cell('A', 0x1E)},
      {"a blank after it takes its foreground, keeping its background", 1, Cell(' ', 0x17),
       Cell(' ', 0x1E)},
      {"and its blink", 2, Cell(' ', 0x9C), Cell(' ', 0x1E)},
      {"0x00 and 0xFF are blanks too", 3, Cell('\0', 0x47), Cell('\0', 0x4E)},
      {"", 4, Cell('\xFF', 0x27), Cell('\xFF', 0x2E)},
      {"a line-drawing character is no blank", 5, Cell('\xC4', 0x1B), Cell('\xC4', 0x1B)},
      {"after it the blanks take its colour", 6, Cell(' ', 0x10), Cell(' ', 0x1B)},
  };
  for (const auto& c : cases) cells[c.column] = c.cell;
  const auto picture = TerminalCells(cells);
  for (const auto& c : cases) EXPECT_EQ(picture[c.column], c.shown) << c.what;
  // Column 79 had 0x07; the last character, at column 5, has foreground B.
  EXPECT_EQ(picture[79], Cell(' ', 0x0B)) << "to the row's end";
  EXPECT_EQ(picture[80], Cell(' ', 0x07)) << "a row of blanks is shown as it is";
}

TEST(BlankColours, ARowsLeadingBlanksTakeTheColourAfterThem) {
  Screen::CellMemory cells{};
  cells.fill(Cell(' ', 0x00));
  cells[80 + 10] = Cell('K', 0x4F);
  const auto picture = TerminalCells(cells);
  EXPECT_EQ(picture[0], Cell(' ', 0x00)) << "a row of blanks before any letter stays";
  EXPECT_EQ(picture[80], Cell(' ', 0x0F)) << "the blanks before the letter take its colour";
  EXPECT_EQ(picture[80 + 11], Cell(' ', 0x0F));
}

}  // namespace
}  // namespace kavelorn::platform::terminal
