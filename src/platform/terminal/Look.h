// How a cell looks on the terminal: equal looks show the same. A blank shows only its
// background, so blanks of one background are one look whatever their foreground.
#pragma once

#include <cstdint>

namespace kavelorn::platform::terminal {

using Look = std::uint32_t;

// A cell whose look is not known (erased to the terminal's own colours, moved in from an edge):
// equal to no look that is written.
inline constexpr Look kUnknownLook = 0xFFFFFFFF;

}  // namespace kavelorn::platform::terminal
