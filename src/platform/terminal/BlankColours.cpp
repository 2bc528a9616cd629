#include "platform/terminal/BlankColours.h"

namespace kavelorn::platform::terminal {
namespace {

constexpr std::uint16_t kBackground = 0x7000;
// The foreground and the blink bit: what a blank does not show.
constexpr std::uint16_t kUnseen = 0x8F00;

}  // namespace

bool IsBlank(std::uint16_t cell) {
  const auto glyph = static_cast<std::uint8_t>(cell);
  return glyph == ' ' || glyph == 0x00 || glyph == 0xFF;
}

Screen::CellMemory TerminalCells(const Screen::CellMemory& cells, const Screen::CellMemory* shown) {
  Screen::CellMemory picture = cells;
  std::uint16_t unseen = 0;
  bool any = false;  // whether a cell that is no blank has come yet
  for (int row = 0; row < Screen::kRows; ++row) {
    const int start = row * Screen::kColumns;
    const int end = start + Screen::kColumns;
    // At the row's start, the colour that follows the blanks.
    if (!any || IsBlank(cells[start])) {
      for (int index = start; index < end; ++index) {
        if (IsBlank(cells[index])) continue;
        unseen = cells[index] & kUnseen;
        any = true;
        break;
      }
    }
    for (int index = start; index < end; ++index) {
      const std::uint16_t cell = cells[index];
      if (!IsBlank(cell)) {
        unseen = cell & kUnseen;
        any = true;
        continue;
      }
      if (shown != nullptr && IsBlank((*shown)[index]) &&
          ((*shown)[index] & kBackground) == (cell & kBackground)) {
        picture[index] = (*shown)[index];
      } else if (any) {
        picture[index] = static_cast<std::uint16_t>((cell & ~kUnseen) | unseen);
      }
    }
  }
  return picture;
}

}  // namespace kavelorn::platform::terminal
