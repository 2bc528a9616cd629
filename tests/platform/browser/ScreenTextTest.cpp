#include <gtest/gtest.h>

#include <string_view>

#include "platform/browser/ScreenText.h"

namespace kavelorn::platform::browser {
namespace {

// Cells with a text at a row and column, in the given attribute, the rest blank (00h).
Screen::CellMemory CellsWith(int row, int column, std::string_view cp437) {
  Screen::CellMemory cells{};
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    cells[row * Screen::kColumns + column + static_cast<int>(i)] =
        static_cast<std::uint16_t>(static_cast<std::uint8_t>(cp437[i]) | 0x1E00);
  }
  return cells;
}

// The row of the text, without its trailing blanks.
std::string RowOf(const std::string& text, int row) {
  std::size_t start = 0;
  for (int i = 0; i < row; ++i) start = text.find('\n', start) + 1;
  const std::string line = text.substr(start, text.find('\n', start) - start);
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

TEST(ScreenTextTest, RowsAreTextOfTheirCellsInUnicode) {
  const struct {
    const char* what;
    std::string_view cp437;
    std::string_view text;
  } cases[] = {
      {"letters and digits", "Rad 5: 01 02", "Rad 5: 01 02"},
      {"Swedish letters", "\x86\x84\x94\x8F\x8E\x99", "åäöÅÄÖ"},
      // The PC's symbols for control codes are glyphs, never controls.
      {"symbols of control codes", "\x01\x0A\x0D", "☺◙♪"},
      {"box lines and shades are blanks", "\xC9\xCD\xBB x \xB0\xB1\xB2\xDB\xBA", "    x"},
      {"blocks between words are blanks",
       "a\xDC\xDF"
       "b",
       "a  b"},
  };
  for (const auto& c : cases) {
    const std::string text = ScreenText(CellsWith(4, 2, c.cp437));
    EXPECT_EQ(RowOf(text, 4), "  " + std::string(c.text)) << c.what;
  }
}

TEST(ScreenTextTest, TwentyFiveRowsOfEightyCharacters) {
  const std::string text = ScreenText(CellsWith(24, 79, "\x94"));
  std::size_t rows = 0;
  for (char byte : text) rows += byte == '\n' ? 1 : 0;
  EXPECT_EQ(rows, 24u);
  EXPECT_EQ(text.substr(0, 81), std::string(80, ' ') + "\n");
  EXPECT_EQ(text.substr(text.size() - 3), " ö") << "the last row ends without a line feed";
}

}  // namespace
}  // namespace kavelorn::platform::browser
