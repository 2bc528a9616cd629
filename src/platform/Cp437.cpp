/*
 * Converts between code page 437 and UTF-8 through the glyph table; the way back fails whole on
 * one unmappable character.
 */
#include "platform/Cp437.h"

namespace kavelorn::platform {

void AppendUtf8(std::string& out, char32_t character) {
  const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  const auto value = static_cast<std::uint32_t>(character);
  if (value < 0x80) {
    put(value);
  } else if (value < 0x800) {
    // The lead byte tells the length and each later byte carries six bits: U+00E9 becomes 0xC3
    // 0xA9.
    put(0xC0 | (value >> 6));
    put(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    put(0xE0 | (value >> 12));
    put(0x80 | ((value >> 6) & 0x3F));
    put(0x80 | (value & 0x3F));
  } else {
    put(0xF0 | (value >> 18));
    put(0x80 | ((value >> 12) & 0x3F));
    put(0x80 | ((value >> 6) & 0x3F));
    put(0x80 | (value & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  // The unsigned cast keeps bytes from 0x80 up from becoming negative indexes where char is
  // signed.
  for (const char byte : cp437) AppendUtf8(out, kCp437Glyphs[static_cast<std::uint8_t>(byte)]);
  return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Char decoded = DecodeUtf8(utf8);
    // Malformed input decodes to U+FFFD, which the table lacks, so it gives nothing too.
    const auto byte = Cp437FromUnicode(decoded.character);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
    utf8.remove_prefix(decoded.length);
  }
  return out;
}

}  // namespace kavelorn::platform
