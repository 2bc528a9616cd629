/*
 * Draws straight into the machine's cell array and moves its cursor. A cell holds the character in
 * its low byte and the attribute in its high byte, and rows follow one another. Public positions
 * count from 1, the stored cursor from 0. Colours are kept here and affect only cells written
 * afterwards. Print relies on NewLine both for line feeds and for wrapping.
 */
#include "runtime/ScreenIo.h"

#include <algorithm>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

using platform::Screen;

void RequireRange(int value, int low, int high) {
  if (value < low || value > high) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
}

// Attribute 7 gives 0x0720: a space in the low byte, the colours above it.
std::uint16_t Blank(std::uint8_t attribute) {
  return static_cast<std::uint16_t>(' ' | attribute << 8);
}

}  // namespace

void ScreenIo::SetColours(int foreground, int background, int border) {
  // All three values are checked before one is stored, so a refused call changes nothing.
  RequireRange(foreground, 0, 31);
  RequireRange(background, 0, 7);
  RequireRange(border, 0, 15);
  foreground_ = foreground;
  background_ = background;
  machine_.screen.border = static_cast<std::uint8_t>(border);
}

void ScreenIo::SetForeground(int foreground) {
  RequireRange(foreground, 0, 31);
  foreground_ = foreground;
}

std::uint8_t ScreenIo::Attribute() const {
  // Blinking is bit 7, not part of the colour: foreground 20 on background 1 gives 0x80, 0x10 and
  // 4, together 0x94.
  const int blink = foreground_ >= 16 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | background_ << 4 | (foreground_ & 15));
}

void ScreenIo::Clear() {
  auto& screen = machine_.screen;
  screen.cells.fill(Blank(Attribute()));
  screen.cursor.row = 0;
  screen.cursor.column = 0;
}

void ScreenIo::Locate(int row, int column) {
  RequireRange(row, 1, Screen::kRows);
  RequireRange(column, 1, Screen::kColumns);
  machine_.screen.cursor.row = row - 1;
  machine_.screen.cursor.column = column - 1;
}

void ScreenIo::ShowCursor(bool visible) {
  machine_.screen.cursor.visible = visible;
}

void ScreenIo::NewLine() {
  auto& screen = machine_.screen;
  screen.cursor.column = 0;
  if (screen.cursor.row < Screen::kRows - 1) {
    ++screen.cursor.row;
    return;
  }
  auto& cells = screen.cells;
  // Every row moves up by one and the top one is lost. Copying forwards is right for this overlap,
  // since the destination lies before the source.
  std::copy(cells.begin() + Screen::kColumns, cells.end(), cells.begin());
  std::fill(cells.end() - Screen::kColumns, cells.end(), Blank(Attribute()));
}

void ScreenIo::Print(std::string_view text) {
  auto& screen = machine_.screen;
  for (const char byte : text) {
    if (byte == '\r') {
      screen.cursor.column = 0;
    } else if (byte == '\n') {
      // NewLine returns to column 0, but a line feed alone moves straight down, so the column is
      // put back. Text that should start at the left needs a carriage return too.
      const int column = screen.cursor.column;
      NewLine();
      screen.cursor.column = column;
    } else {
      const int index = screen.cursor.row * Screen::kColumns + screen.cursor.column;
      // The byte is made unsigned first: a negative char would spread its sign bits over the
      // attribute.
      screen.cells[index] =
          static_cast<std::uint16_t>(static_cast<std::uint8_t>(byte) | Attribute() << 8);
      // Wrapping at once keeps the column a valid index for the next byte. Filling the last cell
      // of the bottom row therefore scrolls the screen.
      if (++screen.cursor.column == Screen::kColumns) NewLine();
    }
  }
}

int ScreenIo::CharacterAt(int row, int column) const {
  RequireRange(row, 1, Screen::kRows);
  RequireRange(column, 1, Screen::kColumns);
  return machine_.screen.cells[(row - 1) * Screen::kColumns + column - 1] & 0xFF;
}

platform::Key ScreenIo::ReadKey() {
  return machine_.keyboard.WaitKey();
}

char ScreenIo::ReadKeyAmong(std::string_view choices) {
  for (;;) {
    const auto key = static_cast<char>(ReadKey().character);
    // A key whose character is 0 is never accepted, and with empty choices the loop does not end.
    if (key != 0 && choices.find(key) != std::string_view::npos) return key;
  }
}

std::optional<platform::Key> ScreenIo::PollKey() {
  return machine_.keyboard.PollKey();
}

}  // namespace kavelorn::runtime
