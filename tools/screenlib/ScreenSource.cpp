/*
 * Turns a screen into text and back. The parser decodes the source into lines of code points,
 * reads header lines up to the word text, and then fills the cells in two passes: characters, then
 * colours through the legend. The writer leaves out what the parser fills in by itself, namely
 * trailing blanks, trailing cells of the first legend colour and the default cell count. The two
 * must therefore agree on these defaults, or a written screen reads back differently.
 */
#include "ScreenSource.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <span>

#include "platform/Cp437.h"
#include "screens/LibraryLayout.h"

namespace kavelorn::screenlib {
namespace {

// Bytes without a visible glyph of their own in the text layer.
constexpr char32_t kNulGlyph = U'␀';
// Byte 0xFF is the no-break space, which would look like an ordinary blank in the text.
constexpr char32_t kFfGlyph = U'⍽';

// Colour keys in the order the writer hands them out: the most common colour first.
constexpr std::u32string_view kKeys =
    U".abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The low four bits of an attribute index all sixteen; a background has three bits and reaches the
// first eight.
constexpr std::array<const char*, 16> kColourNames = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "grey",          "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white"};

std::optional<std::uint8_t> ByteOfGlyph(char32_t glyph) {
  if (glyph == kNulGlyph) return 0x00;
  if (glyph == kFfGlyph) return 0xFF;
  return platform::Cp437FromUnicode(glyph);
}

char32_t GlyphOfByte(std::uint8_t byte) {
  if (byte == 0x00) return kNulGlyph;
  if (byte == 0xFF) return kFfGlyph;
  return platform::kCp437Glyphs[byte];
}

// Keys past the 63 plain ones go on from U+00C0: index 63 is U+00C0 and index 255, the last an
// attribute byte can need, is U+0180. None of them is a blank or #, which would make the legend
// line unreadable or a comment.
char32_t KeyFor(std::size_t index) {
  return index < kKeys.size() ? kKeys[index] : static_cast<char32_t>(0xC0 + index - kKeys.size());
}

// 0x9E is yellow (E) on blue (9 without its top bit is 1), and the top bit adds blinking. The
// parser skips this description.
std::string ColourName(std::uint8_t attribute) {
  std::string name =
      std::string(kColourNames[attribute & 0x0F]) + " on " + kColourNames[attribute >> 4 & 0x07];
  if (attribute & 0x80) name += ", blinking";
  return name;
}

// A source file read line by line, each line as code points, for messages with columns.
class Reader {
 public:
  // The whole source is decoded here, so bytes that are not UTF-8 are reported before any fault of
  // the format, even one on an earlier line.
  Reader(std::string_view source, const std::string& file) : file_(file) {
    while (!source.empty()) {
      const std::size_t end = std::min(source.find('\n'), source.size());
      std::string_view line = source.substr(0, end);
      if (line.ends_with('\r')) line.remove_suffix(1);
      lines_.push_back(Decode(line, static_cast<int>(lines_.size()) + 1));
      // The limit covers a last line without a newline. A final newline starts no further line, so
      // an empty last layer line needs a newline of its own.
      source.remove_prefix(std::min(end + 1, source.size()));
    }
  }

  bool AtEnd() const { return next_ >= lines_.size(); }
  int LineNumber() const { return static_cast<int>(next_); }  // of the line last taken
  // The reference stays valid because the lines do not change after construction. Callers test
  // AtEnd first; past the end, at() would throw std::out_of_range and not a SourceError.
  const std::u32string& Take() { return lines_.at(next_++); }

  [[noreturn]] void Fail(int column, const std::string& message) const {
    throw SourceError(file_, LineNumber(), column, message);
  }
  [[noreturn]] void FailAtEnd(const std::string& message) const {
    throw SourceError(file_, static_cast<int>(lines_.size()), 0, message);
  }

 private:
  std::u32string Decode(std::string_view line, int number) const {
    std::u32string decoded;
    while (!line.empty()) {
      const platform::Utf8Char next = platform::DecodeUtf8(line);
      // A U+FFFD really present in the source takes three bytes, so a length of 1 tells a decoding
      // failure from it.
      if (next.character == U'\uFFFD' && next.length == 1) {
        throw SourceError(file_, number, static_cast<int>(decoded.size()) + 1, "not UTF-8");
      }
      decoded.push_back(next.character);
      line.remove_prefix(next.length);
    }
    return decoded;
  }

  std::string file_;
  std::vector<std::u32string> lines_;
  // The index of the next line, and so also the number, counted from 1, of the line last taken.
  std::size_t next_ = 0;
};

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) platform::AppendUtf8(out, c);
  return out;
}

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t';
}

// The result is a view into the caller's text and must not outlive it.
std::u32string_view Trim(std::u32string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Applied to header and legend lines alone: inside the layers an empty line is content and # is a
// character like others.
bool IsComment(std::u32string_view line) {
  line = Trim(line);
  return line.empty() || line.front() == U'#';
}

// The word a header line begins with, and the rest after its blanks.
std::pair<std::string, std::u32string_view> Keyword(std::u32string_view line) {
  line = Trim(line);
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return {Utf8(line.substr(0, end)), Trim(line.substr(end))};
}

std::string ParseName(const Reader& in, std::u32string_view rest) {
  const std::size_t open = rest.find(U'"');
  const std::size_t close = rest.rfind(U'"');
  // The first quote must open the value and the last one close it, so a quote inside the name is
  // kept. A single quote has open equal to close and is refused, as is an empty value.
  if (open != 0 || close == open || close != rest.size() - 1) {
    in.Fail(0, "the name goes in double quotes: name \"KV0\"");
  }
  std::string name;
  for (const char32_t c : rest.substr(1, close - 1)) {
    const auto byte = ByteOfGlyph(c);
    // Byte 0 is refused because a zero word ends a name in the library.
    if (!byte || *byte == 0) in.Fail(0, "the name holds a character code page 437 lacks");
    name.push_back(static_cast<char>(*byte));
  }
  // Counted in code page 437 bytes, so é counts as one although it takes two in UTF-8.
  if (name.size() > kNameLength) in.Fail(0, "a name has at most 8 characters");
  return name;
}

// from_chars fails on an empty value, a sign or an overflow, and stops early at trailing text such
// as "80 cells". A count of 0 is valid and gives layers without lines.
std::size_t ParseCells(const Reader& in, std::u32string_view rest) {
  const std::string digits = Utf8(rest);
  std::size_t cells = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cells);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
      cells > static_cast<std::size_t>(screens::layout::kHighestWordIndex)) {
    in.Fail(0, "cells takes a count of cells, 0 to " +
                   std::to_string(screens::layout::kHighestWordIndex));
  }
  return cells;
}

// One legend line: a key, two hexadecimal digits, and any description.
std::pair<char32_t, std::uint8_t> ParseLegendEntry(const Reader& in, std::u32string_view line) {
  line = Trim(line);
  const std::string hex = line.size() >= 4 ? Utf8(line.substr(2, 2)) : "";
  unsigned attribute = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), attribute, 16);
  // The length is tested before the line is indexed. A hex size other than 2 means a character
  // beyond ASCII among the digits, and position 4 must be blank so that B 9E7 is not read as 9E.
  if (line.size() < 4 || !IsBlank(line[1]) || hex.size() != 2 || error != std::errc() ||
      end != hex.data() + 2 || (line.size() > 4 && !IsBlank(line[4]))) {
    in.Fail(0, "a legend line is a key, a blank and two hexadecimal digits: B 1E yellow on blue");
  }
  return {line[0], static_cast<std::uint8_t>(attribute)};
}

}  // namespace

// A column of 0 is left out: x.screen:4: and not x.screen:4:0:.
SourceError::SourceError(const std::string& file, int line, int column, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) +
                         (column > 0 ? ":" + std::to_string(column) : "") + ": " + message) {}

ScreenPicture ParseScreenSource(std::string_view source, const std::string& file) {
  Reader in(source, file);
  std::optional<std::string> name;
  std::size_t cells = kScreenCells;
  std::map<char32_t, std::uint8_t> legend;
  // Kept apart because the map is sorted by key and cannot tell which legend line came first.
  std::optional<char32_t> first_key;
  bool in_legend = false;
  for (;;) {
    if (in.AtEnd()) in.FailAtEnd("no text layer: a line \"text\" begins it");
    const std::u32string& line = in.Take();
    if (IsComment(line)) continue;
    const auto [word, rest] = Keyword(line);
    // Tested before the legend branch, since it is also what ends the legend. Once the legend has
    // begun, name and cells are no longer recognised and must come before it.
    if (word == "text" && rest.empty()) break;
    if (in_legend) {
      const auto [key, attribute] = ParseLegendEntry(in, line);
      if (!legend.emplace(key, attribute).second) in.Fail(0, "the key is in the legend twice");
      if (!first_key) first_key = key;
    } else if (word == "name") {
      name = ParseName(in, rest);
    } else if (word == "cells") {
      cells = ParseCells(in, rest);
    } else if (word == "legend" && rest.empty()) {
      in_legend = true;
    } else {
      in.Fail(0, "expected name \"...\", cells N, legend or text");
    }
  }
  // Tested after the loop because name and cells may come in either order; the message carries the
  // number of the text line.
  if (!name) in.Fail(0, "the screen has no name line");
  if (!first_key) in.Fail(0, "the legend has no colours");

  ScreenPicture screen{*name, std::vector<std::uint16_t>(cells, ' ')};
  // Rounded up: 3 cells take 1 line, 256 take 4 and 0 take none.
  const std::size_t lines = (cells + kLineCells - 1) / kLineCells;
  // Each cell of a layer line, the line's missing ones as the character filler.
  const auto read_layer = [&](std::string_view layer, char32_t filler, const auto& set_cell) {
    for (std::size_t line = 0; line < lines; ++line) {
      if (in.AtEnd()) {
        in.FailAtEnd("the " + std::string(layer) + " layer has " + std::to_string(line) +
                     " lines, the screen " + std::to_string(lines));
      }
      const std::u32string& text = in.Take();
      // The last line may be narrower: with 256 cells the fourth has 256 - 240 = 16.
      const std::size_t width = std::min(kLineCells, cells - line * kLineCells);
      if (text.size() > width) {
        in.Fail(static_cast<int>(width) + 1, "the line is longer than the screen is wide");
      }
      for (std::size_t column = 0; column < width; ++column) {
        set_cell(screen.cells[line * kLineCells + column],
                 column < text.size() ? text[column] : filler, static_cast<int>(column) + 1);
      }
    }
  };
  // This pass assigns the whole cell and clears its high byte, so it must run before the colours,
  // which are added with an or.
  read_layer("text", U' ', [&](std::uint16_t& cell, char32_t glyph, int column) {
    const auto byte = ByteOfGlyph(glyph);
    if (!byte) in.Fail(column, "code page 437 has no " + Utf8(std::u32string(1, glyph)));
    cell = *byte;
  });
  // The line must match exactly, without blanks around the word. AtEnd comes first so that Take is
  // not called past the end.
  if (in.AtEnd() || in.Take() != U"colours") {
    in.Fail(
        0, "after the text layer's " + std::to_string(lines) + " lines comes the line \"colours\"");
  }
  read_layer("colours", *first_key, [&](std::uint16_t& cell, char32_t key, int column) {
    // A blank is looked up like other keys and cannot be in the legend, so just the missing end of
    // a line gets the first colour.
    const auto found = legend.find(key);
    if (found == legend.end()) {
      in.Fail(column, "the key " + Utf8(std::u32string(1, key)) + " is not in the legend");
    }
    cell |= static_cast<std::uint16_t>(found->second << 8);
  });
  // Empty or blank lines at the end are allowed.
  while (!in.AtEnd()) {
    if (!Trim(in.Take()).empty()) in.Fail(1, "nothing may follow the colours layer");
  }
  return screen;
}

std::string WriteScreenSource(const ScreenPicture& screen) {
  // The colours by how many cells have them, the most common first: it fills what is left out.
  std::map<std::uint8_t, std::size_t> counts;
  for (const std::uint16_t cell : screen.cells) ++counts[static_cast<std::uint8_t>(cell >> 8)];
  std::vector<std::pair<std::uint8_t, std::size_t>> by_count(counts.begin(), counts.end());
  // The map yields attributes in rising order and the stable sort keeps that order for equal
  // counts, so the same picture gives the same text.
  std::stable_sort(by_count.begin(), by_count.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  // The parser refuses a legend without colours, so a screen of no cells still gets one.
  if (by_count.empty()) by_count.push_back({0x07, 0});
  std::map<std::uint8_t, char32_t> keys;
  std::string out = "name \"" + platform::Cp437ToUtf8(screen.name) + "\"\n";
  // Left out at 2000, which the parser assumes.
  if (screen.cells.size() != kScreenCells)
    out += "cells " + std::to_string(screen.cells.size()) + "\n";
  out += "legend\n";
  for (std::size_t i = 0; i < by_count.size(); ++i) {
    const std::uint8_t attribute = by_count[i].first;
    keys[attribute] = KeyFor(i);
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "  " + Utf8(std::u32string(1, KeyFor(i))) + " " + kHex[attribute >> 4] +
           kHex[attribute & 0xF] + "  " + ColourName(attribute) + "\n";
  }
  const std::size_t lines = (screen.cells.size() + kLineCells - 1) / kLineCells;
  // Safe for the lines counted above, whose first cell lies inside the screen; the last span holds
  // what remains.
  const auto line_cells = [&](std::size_t line) {
    const std::size_t first = line * kLineCells;
    return std::span(screen.cells)
        .subspan(first, std::min(kLineCells, screen.cells.size() - first));
  };
  out += "text\n";
  for (std::size_t line = 0; line < lines; ++line) {
    std::u32string text;
    for (const std::uint16_t cell : line_cells(line))
      text.push_back(GlyphOfByte(static_cast<std::uint8_t>(cell & 0xFF)));
    while (!text.empty() && text.back() == U' ') text.pop_back();
    // A line cut to nothing is still written, because the parser counts the layer's lines.
    out += Utf8(text) + "\n";
  }
  out += "colours\n";
  // The key on the first legend line, the same one the parser uses as filler.
  const char32_t fill = KeyFor(0);
  for (std::size_t line = 0; line < lines; ++line) {
    std::u32string text;
    for (const std::uint16_t cell : line_cells(line))
      text.push_back(keys[static_cast<std::uint8_t>(cell >> 8)]);
    while (!text.empty() && text.back() == fill) text.pop_back();
    out += Utf8(text) + "\n";
  }
  return out;
}

}  // namespace kavelorn::screenlib
