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

// How many cells of a look otherwise than b's, cell for cell.
inline int Differing(std::span<const Look> a, std::span<const Look> b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  return differing;
}

}  // namespace kavelorn::platform::terminal
