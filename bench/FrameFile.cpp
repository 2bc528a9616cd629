/*
 * Parses a text recording of screens into cells, cursor states and snapshot positions. ReadFrames
 * takes the stream line by line: a snapshot line records a position, and any other line must be a
 * heading, from which ReadFrame consumes the rows that follow. Within a frame the glyph rows must
 * come before the attribute rows, since ReadGlyphs overwrites whole cells and ReadAttributes then
 * fills in only their high bytes. One malformed line rejects everything.
 */
#include "FrameFile.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/Cp437.h"

namespace kavelorn::bench {
namespace {

using platform::Screen;

// A row of glyphs, without its trailing blanks, into the cells' low bytes.
bool ReadGlyphs(std::string_view text, std::uint16_t* row) {
  int column = 0;
  while (!text.empty()) {
    const auto decoded = platform::DecodeUtf8(text);
    const auto glyph = platform::Cp437FromUnicode(decoded.character);
    if (column == Screen::kColumns || !glyph) return false;
    row[column++] = *glyph;
    text.remove_prefix(decoded.length);
  }
  for (; column < Screen::kColumns; ++column) row[column] = ' ';
  return true;
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

bool ReadAttributes(std::string_view text, std::uint16_t* row) {
  if (text.size() != 2 * Screen::kColumns) return false;
  for (int column = 0; column < Screen::kColumns; ++column) {
    const int high = HexDigit(text[2 * column]);
    const int low = HexDigit(text[2 * column + 1]);
    if (high < 0 || low < 0) return false;
    // Keeps the glyph: digits "1f" over a cell holding 0x41 give 0x1F41.
    row[column] = static_cast<std::uint16_t>((row[column] & 0xFF) | (high << 12 | low << 8));
  }
  return true;
}

bool ReadFrame(std::istream& in, const std::string& heading, Frame& frame) {
  long number = 0;
  int row = 0, column = 0;
  char seconds[32], shown[16];
  // The widths 31 and 15 leave room for the terminating null in each buffer.
  if (std::sscanf(heading.c_str(), "--- frame %ld t=%31s cursor %d %d %15s", &number, seconds, &row,
                  &column, shown) != 5) {
    return false;
  }
  frame.cursor_row = row;
  frame.cursor_column = column;
  frame.cursor_shown = std::string_view(shown) == "shown";
  std::string line;
  for (int i = 0; i < Screen::kRows; ++i) {
    if (!std::getline(in, line) || !ReadGlyphs(line, &frame.cells[i * Screen::kColumns])) {
      return false;
    }
  }
  if (!std::getline(in, line) || line != "--- attrs") return false;
  for (int i = 0; i < Screen::kRows; ++i) {
    if (!std::getline(in, line) || !ReadAttributes(line, &frame.cells[i * Screen::kColumns])) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> FrameFile::Stretches() const {
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  std::size_t first = 0;
  for (const std::size_t snap : snaps) {
    stretches.emplace_back(first, snap);
    first = snap;
  }
  // Snaps 2 and 5 with 7 frames give [0,2), [2,5), [5,7); a snapshot after the last frame leaves
  // an empty final stretch.
  stretches.emplace_back(first, frames.size());
  return stretches;
}

std::optional<FrameFile> ReadFrames(std::istream& in) {
  FrameFile file;
  std::string line;
  // A stream that never opened also ends this loop, giving an empty file, so callers test eof()
  // too.
  while (std::getline(in, line)) {
    if (line.starts_with("--- snap ")) {
      file.snaps.push_back(file.frames.size());
    } else if (!ReadFrame(in, line, file.frames.emplace_back())) {
      return std::nullopt;
    }
  }
  return file;
}

}  // namespace kavelorn::bench
