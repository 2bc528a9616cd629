/*
 * Checks the CP437 glyph table and the conversions around it: a byte to its glyph and back, whole
 * strings to and from UTF-8, the decoding of one UTF-8 character, and the literal that converts
 * text at compile time. A character without a byte makes a conversion to CP437 give no value
 * instead of a substitute.
 */
#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "runtime/Cp437Text.h"

namespace kavelorn::platform {
namespace {

using namespace runtime::literals;

TEST(Cp437, EveryByteBut0And255HasItsOwnGlyphAndComesBackFromIt) {
  // Bytes 0 and 255 stay out of the round trip because both are drawn as a blank, and a blank maps
  // back to 0x20.
  for (int code = 1; code < 0xFF; ++code) {
    const char32_t glyph = kCp437Glyphs[code];
    ASSERT_GE(glyph, U' ') << "byte " << code << " would reach the terminal as a control code";
    EXPECT_EQ(Cp437FromUnicode(glyph), code) << "byte " << code;
  }
  EXPECT_EQ(kCp437Glyphs[0x00], U' ');
  EXPECT_EQ(kCp437Glyphs[0xFF], U' ');
}

TEST(Cp437, GlyphsTheProgramUses) {
  const struct {
    std::uint8_t code;
    char32_t glyph;
  } cases[] = {
      {0x01, U'☺'}, {0x1B, U'←'}, {0x7F, U'⌂'}, {0x81, U'ü'}, {0x82, U'é'}, {0x84, U'ä'},
      {0x86, U'å'}, {0x8E, U'Ä'}, {0x8F, U'Å'}, {0x94, U'ö'}, {0x99, U'Ö'}, {0xB3, U'│'},
      {0xC4, U'─'}, {0xC9, U'╔'}, {0xDA, U'┌'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xFE, U'■'},
  };
  for (const auto& c : cases) EXPECT_EQ(kCp437Glyphs[c.code], c.glyph) << int{c.code};
}

TEST(Cp437, UnicodeWithoutAByteAndTheNoBreakSpace) {
  EXPECT_EQ(Cp437FromUnicode(U'€'), std::nullopt);
  EXPECT_EQ(Cp437FromUnicode(U'\0'), std::nullopt);
  // The table shows 0xFF as a plain blank, yet the no-break space maps to it, so this direction is
  // not simply the table read backwards.
  EXPECT_EQ(Cp437FromUnicode(U'\u00A0'), 0xFF);
  EXPECT_EQ(Cp437FromUnicode(U' '), 0x20);
}

TEST(Cp437, Utf8BothWays) {
  EXPECT_EQ(Utf8ToCp437("Välj ÅÄÖ ─┐"), std::string("V\x84lj \x8F\x8E\x99 \xC4\xBF"));
  EXPECT_EQ(Utf8ToCp437("price €"), std::nullopt);
  EXPECT_EQ(Utf8ToCp437("\xC3"), std::nullopt) << "a cut UTF-8 sequence";
  EXPECT_EQ(Cp437ToUtf8("\x01\x1B\xC4\x86"), "☺←─å");
}

TEST(Cp437, MalformedUtf8IsOneReplacementByte) {
  const struct {
    const char* bytes;
    char32_t character;
    std::size_t length;
  } cases[] = {
      {"A", U'A', 1},
      {"\xC3\xA5", U'å', 2},
      {"\xE2\x94\x80", U'─', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xC1\x81", U'\uFFFD', 1},          // "A" in two bytes
      {"\xE0\x81\x81", U'\uFFFD', 1},      // and in three
      {"\xF0\x80\x81\x81", U'\uFFFD', 1},  // and in four
      {"\xED\xA0\x80", U'\uFFFD', 1},      // a surrogate half
      {"\xF4\x90\x80\x80", U'\uFFFD', 1},  // beyond U+10FFFF
      {"\x80", U'\uFFFD', 1},
      {"\xC3", U'\uFFFD', 1},
  };
  for (const auto& c : cases) {
    // Length 1 for a malformed sequence means that a caller stepping by it passes only the bad
    // first byte and looks at the next one afresh.
    const Utf8Char decoded = DecodeUtf8(c.bytes);
    EXPECT_EQ(decoded.character, c.character) << c.bytes;
    EXPECT_EQ(decoded.length, c.length) << c.bytes;
  }
  EXPECT_EQ(Utf8ToCp437("\xC1\x81"), std::nullopt) << "an overlong A is no A";
}

TEST(Cp437, TextsAreConvertedWhileCompiling) {
  constexpr std::string_view text = "Är detta korrekt ?"_cp437;
  // This compiles only if the literal is converted by the compiler. In UTF-8 the text would take
  // 19 bytes, since Ä needs two.
  static_assert(text.size() == 18);
  EXPECT_EQ(text, "\x8Er detta korrekt ?");
  EXPECT_EQ("┌─┐"_cp437, "\xDA\xC4\xBF");
}

}  // namespace
}  // namespace kavelorn::platform
