// How a cell looks on the terminal: equal looks show the same. A blank shows only its
// background, so blanks of one background are one look whatever their foreground.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kavelorn::platform::terminal {

using Look = std::uint32_t;

// A cell whose look is not known (erased to the terminal's own colours, moved in from an edge):
// equal to no look that is written.
inline constexpr Look kUnknownLook = 0xFFFFFFFF;
// A blank's look: this, with its background (0-7) in the low bits, above every cell's 16 bits.
inline constexpr Look kBlankLook = 0x10000;

constexpr bool IsBlankLook(Look look) {
  return look != kUnknownLook && look >= kBlankLook;
}

// Whether a glyph is a blank: a space, 0x00 or 0xFF.
constexpr bool IsBlankGlyph(std::uint8_t glyph) {
  return glyph == ' ' || glyph == 0x00 || glyph == 0xFF;
}

// How many cells of a look otherwise than b's, cell for cell.
inline int Differing(std::span<const Look> a, std::span<const Look> b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  return differing;
}

}  // namespace kavelorn::platform::terminal
