/*
 * Writes a screen as plain text, first the characters and then, if asked, the attributes. Both
 * passes read the same cells, whose low byte is the character and high byte the attribute.
 */
#include "platform/headless/Snapshot.h"

#include <cstdio>

#include "platform/Cp437.h"

namespace kavelorn::platform::headless {

std::string FormatSeconds(Clock::Duration since_midnight, int decimals) {
  // With 2 decimals, 12345678 microseconds are divided by 10000 to 1234 units, which print as
  // 12.34.
  const long long micros = since_midnight.count();
  long long scale = 1;
  for (int i = decimals; i < 6; ++i) scale *= 10;
  const long long units = micros / scale;
  long long per_second = 1;
  for (int i = 0; i < decimals; ++i) per_second *= 10;
  char text[48];
  std::snprintf(text, sizeof text, "%lld.%0*lld", units / per_second, decimals, units % per_second);
  return text;
}

void WriteSnapshot(std::ostream& out, std::string_view heading, const Screen& screen,
                   bool with_attributes) {
  out << heading << '\n';
  for (int row = 0; row < Screen::kRows; ++row) {
    std::string line;
    for (int column = 0; column < Screen::kColumns; ++column) {
      AppendUtf8(line, kCp437Glyphs[screen.cells[row * Screen::kColumns + column] & 0xFF]);
    }
    // In a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
  if (!with_attributes) return;
  out << "--- attrs\n";
  constexpr char kHex[] = "0123456789abcdef";
  for (int row = 0; row < Screen::kRows; ++row) {
    std::string line;
    for (int column = 0; column < Screen::kColumns; ++column) {
      const int attribute = screen.cells[row * Screen::kColumns + column] >> 8;
      // High four bits first: attribute 1Fh becomes "1f".
      line += kHex[attribute >> 4];
      line += kHex[attribute & 15];
    }
    out << line << '\n';
  }
}

}  // namespace kavelorn::platform::headless
