#include "platform/terminal/BlankColours.h"

#include <algorithm>

namespace kavelorn::platform::terminal {
namespace {

// The foreground and the blink bit: what a blank does not show.
constexpr std::uint16_t kUnseen = 0x8F00;

bool IsBlank(std::uint16_t cell) {
  return IsBlankGlyph(static_cast<std::uint8_t>(cell));
}

}  // namespace

Screen::CellMemory TerminalCells(const Screen::CellMemory& cells) {
  Screen::CellMemory picture = cells;
  for (int row = 0; row < Screen::kRows; ++row) {
    const auto start = picture.begin() + row * Screen::kColumns;
    const auto end = start + Screen::kColumns;
    const auto first = std::find_if_not(start, end, IsBlank);
    if (first == end) continue;  // a row of blanks is shown as it is
    std::uint16_t unseen = *first & kUnseen;
    for (auto cell = start; cell != end; ++cell) {
      if (IsBlank(*cell)) {
        *cell = static_cast<std::uint16_t>((*cell & ~kUnseen) | unseen);
      } else {
        unseen = *cell & kUnseen;
      }
    }
  }
  return picture;
}

}  // namespace kavelorn::platform::terminal
