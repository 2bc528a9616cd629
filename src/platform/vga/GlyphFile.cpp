/*
 * Packs a glyph table into 8192 bytes and unpacks it again, with the same byte order both ways.
 */
#include "platform/vga/GlyphFile.h"

namespace kavelorn::platform::vga {
namespace {

constexpr std::uint16_t kNineDots = (1u << kCellWidth) - 1;

}  // namespace

std::string GlyphFileBytes(const GlyphTable& glyphs) {
  std::string bytes;
  bytes.reserve(kGlyphFileBytes);
  for (const GlyphRows& glyph : glyphs) {
    for (const std::uint16_t row : glyph) {
      bytes.push_back(static_cast<char>(row & 0xFF));
      bytes.push_back(static_cast<char>(row >> 8));
    }
  }
  return bytes;
}

std::optional<GlyphTable> GlyphsFromFileBytes(std::string_view bytes) {
  if (bytes.size() != kGlyphFileBytes) return std::nullopt;
  GlyphTable glyphs{};
  std::size_t at = 0;
  for (GlyphRows& glyph : glyphs) {
    for (std::uint16_t& row : glyph) {
      // The casts to uint8_t stop a signed char from spreading its sign: bytes 0x80, 0x01 give
      // 0x0180, not 0xFF80.
      row = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                       static_cast<std::uint8_t>(bytes[at + 1]) << 8);
      // One row with a tenth dot, such as 0x0200, refuses the whole table.
      if ((row & ~kNineDots) != 0) return std::nullopt;
      at += 2;
    }
  }
  return glyphs;
}

}  // namespace kavelorn::platform::vga
