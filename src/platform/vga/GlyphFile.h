// The glyph table as a file of its own, for a presentation that cannot read the font itself (the
// web page): 256 characters of 16 rows, each row two bytes, the low byte first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/vga/VgaText.h"

namespace kavelorn::platform::vga {

inline constexpr std::size_t kGlyphFileBytes = 256 * kCellHeight * 2;

[[nodiscard]] std::string GlyphFileBytes(const GlyphTable& glyphs);
// The table in a file's bytes; nothing when they are not one (a wrong length, or dots beyond
// the 9th column).
[[nodiscard]] std::optional<GlyphTable> GlyphsFromFileBytes(std::string_view bytes);

}  // namespace kavelorn::platform::vga
