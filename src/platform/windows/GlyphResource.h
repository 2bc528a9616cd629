// The VGA font's glyph table, built into the program as a resource: Windows has no VGA font.
#pragma once

#include <optional>

#include "platform/vga/VgaText.h"

namespace kavelorn::platform::windows {

// The resource's name in the program.
inline constexpr const wchar_t* kGlyphResource = L"VGA_GLYPHS";

// None when the program has no such resource, or a damaged one.
[[nodiscard]] std::optional<vga::GlyphTable> GlyphsFromResource();

}  // namespace kavelorn::platform::windows
