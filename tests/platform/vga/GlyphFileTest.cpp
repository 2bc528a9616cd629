/*
 * Checks that a glyph table survives being turned into file bytes and back, and that malformed
 * bytes yield no table.
 */
#include <gtest/gtest.h>

#include "platform/vga/GlyphFile.h"

namespace kavelorn::platform::vga {
namespace {

TEST(GlyphFileTest, TheTableComesBackAsItWasWritten) {
  GlyphTable glyphs{};
  for (std::size_t code = 0; code < glyphs.size(); ++code) {
    for (std::size_t row = 0; row < kCellHeight; ++row) {
      // The mask keeps each row within nine dots, since the reader refuses wider ones.
      glyphs[code][row] = static_cast<std::uint16_t>((code * 7 + row * 31) & 0x1FF);
    }
  }
  glyphs[0xDB].fill(0x1FF);
  const std::string bytes = GlyphFileBytes(glyphs);
  ASSERT_EQ(bytes.size(), kGlyphFileBytes);
  EXPECT_EQ(bytes.substr(2 * kCellHeight * 0xDB, 2), std::string("\xFF\x01", 2))
      << "the low byte first";
  EXPECT_EQ(GlyphsFromFileBytes(bytes), glyphs);
}

TEST(GlyphFileTest, BytesThatAreNoTableAreRefused) {
  const std::string table = GlyphFileBytes(GlyphTable{});
  std::string beyond_nine_dots = table;
  // Byte 1 is the high byte of the first row, so 2 there makes 0x200, a tenth dot, while the
  // length stays right.
  beyond_nine_dots[1] = '\x02';
  for (const std::string& bytes :
       {std::string(), table.substr(1), table + '\0', beyond_nine_dots}) {
    EXPECT_FALSE(GlyphsFromFileBytes(bytes)) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace kavelorn::platform::vga
