/*
 * Checks the choice of a one-line scroll that brings one screen closer to another, and what
 * applying it does to the cells. Each case builds two flat, row-by-row screens, asks ChooseScroll
 * for a scroll, and runs a chosen one through ApplyScroll to compare the result with the shown
 * lines moved by one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/LineScroll.h"

namespace kavelorn::platform::terminal {
namespace {

constexpr int kWidth = 6;

// A screen of kWidth-wide lines, one letter a line repeated.
std::vector<Look> ScreenOf(const std::string& lines) {
  std::vector<Look> screen;
  for (const char line : lines) screen.insert(screen.end(), kWidth, Look(line));
  return screen;
}

TEST(LineScroll, TheLinesThatMoveAreScrolledWithinTheirBand) {
  const struct {
    const char* what;
    std::string shown, wanted;
    bool bands;
    // The first and last line of the band both belong to it; nullopt means that no scroll is to be
    // chosen.
    std::optional<LineScroll> scroll;
  } cases[] = {
      {"the whole screen rises a line", "abcdefgh", "bcdefghz", true, LineScroll{0, 7, true}},
      {"it falls a line", "abcdefgh", "zabcdefg", true, LineScroll{0, 7, false}},
      {"lines in a band fall, the rest stays", "abcdefgh", "azbcdegh", true,
       LineScroll{1, 5, false}},
      {"without bands the whole screen scrolls, and what it moves wrongly is written again",
       "abcdefgh", "azbcdegh", false, LineScroll{0, 7, false}},
      {"the same screen", "abcdefgh", "abcdefgh", true, std::nullopt},
      {"lines that change in place", "abcdefgh", "abcxefgh", true, std::nullopt},
      {"the top lines move up over lines that stay", "aaabcdef", "aabcdefz", false,
       LineScroll{0, 7, true}},
  };
  for (const auto& c : cases) {
    const auto shown = ScreenOf(c.shown);
    const auto wanted = ScreenOf(c.wanted);
    const auto scroll = ChooseScroll(shown, wanted, kWidth, c.bands, 4);
    EXPECT_EQ(scroll, c.scroll) << c.what;
    if (!scroll) continue;
    auto after = shown;
    ApplyScroll(after, kWidth, *scroll, '?');
    const int emptied = scroll->up ? scroll->bottom : scroll->top;
    for (int row = 0; row < static_cast<int>(c.shown.size()); ++row) {
      const bool moved = row >= scroll->top && row <= scroll->bottom && row != emptied;
      const char expected =
          row == emptied ? '?' : c.shown[moved ? row + (scroll->up ? 1 : -1) : row];
      EXPECT_EQ(after[row * kWidth], Look(expected)) << c.what << ", line " << row;
    }
  }
}

}  // namespace
}  // namespace kavelorn::platform::terminal
