// The VGA's 9-dot font, from the system's copy of it: Debian's fonts-pc (Px IBM VGA9, a font of
// pixel squares that carries the 9th-column rule of the line-drawing characters), found through
// fontconfig and drawn once into a glyph table with FreeType.
#pragma once

#include <stdexcept>

#include "platform/vga/VgaText.h"

namespace kavelorn::platform::vga {

// The font is not there, or not the one asked for; the message says what to install.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[nodiscard]] GlyphTable LoadVgaFont();

}  // namespace kavelorn::platform::vga
