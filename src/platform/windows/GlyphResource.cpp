/*
 * Finds the glyph file among the program's own resources and hands its bytes to the parser; a
 * failure at any step gives none.
 */
#include "platform/windows/GlyphResource.h"

#include <windows.h>

#include <string_view>

#include "platform/vga/GlyphFile.h"

namespace kavelorn::platform::windows {

std::optional<vga::GlyphTable> GlyphsFromResource() {
  const HRSRC found = FindResourceW(nullptr, kGlyphResource, MAKEINTRESOURCEW(10));  // raw data
  if (found == nullptr) return std::nullopt;
  const HGLOBAL loaded = LoadResource(nullptr, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  // The bytes carry no terminator, so their length comes from the resource itself.
  return vga::GlyphsFromFileBytes(
      std::string_view(static_cast<const char*>(bytes), SizeofResource(nullptr, found)));
}

}  // namespace kavelorn::platform::windows
