/*
 * Draws into and reads from one array of 16-bit cells, character in the low byte, attribute in the
 * high one. Each operation reaches it through Cells, which does the set-up on first use. PrintAt
 * and ReadScreenText run through consecutive cells, while ClearBlock stays within its rectangle.
 */
#include "console/TextScreen.h"

#include <algorithm>

namespace kavelorn::console {
namespace {

using platform::Screen;

bool InsideScreen(int index) {
  return index >= 0 && index < Screen::kCells;
}

// Puts a character into a cell with the attribute, or with kKeepColours keeps the cell's own.
void WriteCell(std::uint16_t& cell, char character, int attribute) {
  const int kept = attribute == kKeepColours ? cell >> 8 : attribute;
  // The inner cast keeps a signed char above 127 from spilling into the attribute; 'A' in 0x1F
  // gives 0x1F41.
  cell = static_cast<std::uint16_t>(static_cast<std::uint8_t>(character) | kept << 8);
}

}  // namespace

void TextScreen::InitVideo() {
  if (text_buffer_ == nullptr) text_buffer_ = &screen_.cells;
}

Screen::CellMemory& TextScreen::Cells() {
  if (text_buffer_ == nullptr) InitVideo();
  return *text_buffer_;
}

int TextScreen::CellIndex(int row, int column) {
  // Row 257 wraps to row 1; column 0 of row 1 gives -1, so callers test the index before using it.
  return ((row - 1) & 0xFF) * Screen::kColumns + (column - 1);
}

void TextScreen::PrintAt(std::string_view text, int row, int column, int colour) {
  auto& cells = Cells();
  const int attribute = colour & 0xFF;
  int index = CellIndex(row, column);
  for (const char character : text) {
    if (InsideScreen(index)) WriteCell(cells[index], character, attribute);
    ++index;
  }
}

void TextScreen::ClearBlock(int top, int left, int bottom, int right, int colour) {
  auto& cells = Cells();
  const int attribute = colour & 0xFF;
  // Edges are clamped to the screen, and a reversed rectangle blanks nothing.
  for (int row = std::max(top, 1); row <= std::min(bottom, Screen::kRows); ++row) {
    for (int column = std::max(left, 1); column <= std::min(right, Screen::kColumns); ++column) {
      WriteCell(cells[(row - 1) * Screen::kColumns + column - 1], ' ', attribute);
    }
  }
}

void TextScreen::ReadScreenText(int row, int column, std::string& text) {
  const auto& cells = Cells();
  int index = CellIndex(row, column);
  for (char& character : text) {
    if (InsideScreen(index)) character = static_cast<char>(cells[index] & 0xFF);
    ++index;
  }
}

}  // namespace kavelorn::console
