// Text screen access: the display set-up and the cell operations everything is drawn with.
// Rows and columns count from 1. Text that would run past the last cell is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Machine.h"

namespace kavelorn::console {

// Not an attribute: only the characters are written, the attributes stay.
inline constexpr int kKeepColours = 255;

class TextScreen {
 public:
  explicit TextScreen(platform::Screen& screen) : screen_(screen) {}

  // Finds the display once; later calls return at once. Our display is a colour VGA.
  void InitVideo();
  // The cell memory, after the set-up.
  platform::Screen::CellMemory& Cells();
  platform::Screen& screen() { return screen_; }

  // Writes text from (row, column) on, continuing on the next row, in colour or, with
  // kKeepColours, keeping each cell's attribute.
  void PrintAt(std::string_view text, int row, int column, int colour);
  // Blanks the rectangle in colour, or with kKeepColours only its characters.
  void ClearBlock(int top, int left, int bottom, int right, int colour);
  // Overwrites the characters of text with those of the cells from (row, column) on; the
  // length of text stays.
  void ReadScreenText(int row, int column, std::string& text);

  // The mouse pointer is hidden and shown around block copies when a mouse is present; this
  // program never detects one.
  void HideMousePointer() {}
  void ShowMousePointer() {}

 private:
  // The cell index of (row, column); only the low byte of row - 1 counts, as on the PC.
  static int CellIndex(int row, int column);

  platform::Screen& screen_;
  platform::Screen::CellMemory* text_buffer_ = nullptr;
};

}  // namespace kavelorn::console
