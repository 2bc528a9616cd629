/*
 * Walks the cell memory row by row and builds one UTF-8 string from the character codes.
 */
#include "platform/browser/ScreenText.h"

#include "platform/Cp437.h"

namespace kavelorn::platform::browser {
namespace {

// The code page's shades, box lines and blocks.
constexpr std::uint8_t kFirstDrawing = 0xB0;
constexpr std::uint8_t kLastDrawing = 0xDF;

}  // namespace

std::string ScreenText(const Screen::CellMemory& cells) {
  std::string text;
  // Room for one byte a cell; glyphs beyond ASCII take more, so the string may still grow.
  text.reserve(Screen::kCells + Screen::kRows);
  for (int row = 0; row < Screen::kRows; ++row) {
    if (row > 0) text += '\n';
    for (int column = 0; column < Screen::kColumns; ++column) {
      // The cast keeps the low byte, the character, and drops the attribute.
      const auto code = static_cast<std::uint8_t>(cells[row * Screen::kColumns + column]);
      const bool drawing = code >= kFirstDrawing && code <= kLastDrawing;
      AppendUtf8(text, drawing ? U' ' : kCp437Glyphs[code]);
    }
  }
  return text;
}

}  // namespace kavelorn::platform::browser
