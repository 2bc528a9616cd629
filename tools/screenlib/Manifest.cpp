/*
 * Reads and writes the text manifest that lists a library's header values and screen files. Lines
 * are taken one by one as a keyword and a value; screen lines add up in their order, while a
 * repeated header line replaces the earlier value and an absent one leaves the default of
 * LibraryHeader.
 */
#include "Manifest.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace kavelorn::screenlib {
namespace {

// Pads with zeros to the given digits; 0 means no padding, so 0xFF gives FF.
std::string Hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

Manifest ParseManifest(std::string_view text, const std::string& file) {
  Manifest manifest;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string keyword, value, extra;
    // The third word is read just to notice it: a screen file name with a blank in it is refused,
    // not cut short.
    words >> keyword >> value >> extra;
    if (keyword.empty() || keyword.front() == '#') continue;
    if (value.empty() || !extra.empty()) {
      throw SourceError(file, number, 0, "a line is a keyword and one value");
    }
    if (keyword == "screen") {
      manifest.screen_files.push_back(value);
      continue;
    }
    if (keyword != "type" && keyword != "segment" && keyword != "offset") {
      throw SourceError(file, number, 1, "expected type, segment, offset or screen");
    }
    unsigned number_value = 0;
    // from_chars takes no 0x prefix: 0x10 stops at the x, and the test for the end refuses it. For
    // type, 1FF is read whole but is 511, above 255.
    const auto [end, error] =
        std::from_chars(value.data(), value.data() + value.size(), number_value, 16);
    const unsigned largest = keyword == "type" ? 0xFF : 0xFFFF;
    if (error != std::errc() || end != value.data() + value.size() || number_value > largest) {
      throw SourceError(file, number, 0,
                        keyword + " takes a hexadecimal number to " + Hex(largest, 0));
    }
    if (keyword == "type") {
      manifest.header.type = static_cast<std::uint8_t>(number_value);
    } else if (keyword == "segment") {
      manifest.header.segment = static_cast<std::uint16_t>(number_value);
    } else {
      manifest.header.offset = static_cast<std::uint16_t>(number_value);
    }
  }
  return manifest;
}

// Fixed widths keep the text the same for the same values: a type of 0xFD and a segment of 0 give
// FD and 0000.
std::string WriteManifest(const Manifest& manifest) {
  std::string out = "# The library's header and its screens, in directory order.\n";
  out += "type " + Hex(manifest.header.type, 2) + "\n";
  out += "segment " + Hex(manifest.header.segment, 4) + "\n";
  out += "offset " + Hex(manifest.header.offset, 4) + "\n";
  for (const std::string& screen : manifest.screen_files) out += "screen " + screen + "\n";
  return out;
}

}  // namespace kavelorn::screenlib
