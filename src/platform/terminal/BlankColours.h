// The cells as the terminal is to show them. A blank shows only its background, so its
// foreground (and blink) may be any: each blank takes that of the cell before it in the row (at
// a row's start, of the first cell after it that is no blank), so that a run of one colour needs
// no change of colour for its blanks, and a blank already showing its background is left as it
// is shown. Only the terminal's picture does this; the cell memory keeps every attribute.
#pragma once

#include "platform/Machine.h"

namespace kavelorn::platform::terminal {

// Whether a cell's glyph is a blank (a space, 0x00 or 0xFF).
[[nodiscard]] bool IsBlank(std::uint16_t cell);

// The picture to show for cells, when shown is what the terminal shows now (none: nothing
// that can be kept).
[[nodiscard]] Screen::CellMemory TerminalCells(const Screen::CellMemory& cells,
                                               const Screen::CellMemory* shown);

}  // namespace kavelorn::platform::terminal
