// Code page 437, the PC's character set: every byte's glyph, and the way back from Unicode.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavelorn::platform {

// The glyph each byte shows on the PC screen, a row of the code page chart a line: the line
// 0x40 to 0x4F is @ A B ... O. 0x00 and 0xFF show as blanks; the control codes show their PC
// symbols, never act as controls.
// clang-format off
inline constexpr std::array<char32_t, 256> kCp437Glyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};
// clang-format on

// The byte for a Unicode character, or nothing when code page 437 lacks it. The no-break space
// is byte 0xFF; byte 0x00 is never the answer.
constexpr std::optional<std::uint8_t> Cp437FromUnicode(char32_t character) {
  if (character == U'\u00A0') return 0xFF;
  if (character >= 0x20 && character < 0x7F) return static_cast<std::uint8_t>(character);
  for (int code = 1; code < 0xFF; ++code) {
    if (kCp437Glyphs[code] == character) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

// One character decoded from UTF-8: its code point and how many bytes it took. Malformed input
// gives U+FFFD for one byte.
struct Utf8Char {
  char32_t character;
  std::size_t length;
};

constexpr Utf8Char DecodeUtf8(std::string_view text) {
  constexpr Utf8Char kBad{U'\uFFFD', 1};
  if (text.empty()) return kBad;
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07;
  } else {
    return kBad;
  }
  if (text.size() < length) return kBad;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return kBad;
    value = (value << 6) | (next & 0x3F);
  }
  // A character in more bytes than it needs, a surrogate half, or beyond Unicode is malformed.
  constexpr char32_t kShortestOf[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kShortestOf[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    return kBad;
  }
  return {value, length};
}

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t character);

// The UTF-8 text that shows the given CP437 bytes.
std::string Cp437ToUtf8(std::string_view cp437);

// The CP437 bytes of a UTF-8 text, or nothing when a character has no CP437 byte.
[[nodiscard]] std::optional<std::string> Utf8ToCp437(std::string_view utf8);

}  // namespace kavelorn::platform
