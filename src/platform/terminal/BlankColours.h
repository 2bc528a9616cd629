// The cells as the terminal is to show them. A blank shows only its background, so its
// foreground (and blink) may be any: each blank takes that of the cell before it in its row (at
// a row's start, of the first cell in the row that is no blank), so that a run of one colour
// needs no change of colour for its blanks. A row's picture depends on that row alone, so a row
// that moves up or down is still the same row, which the terminal can scroll. Only the
// terminal's picture does this; the cell memory keeps every attribute.
#pragma once

#include <cstdint>

#include "platform/Machine.h"

namespace kavelorn::platform::terminal {

// Whether a glyph is a blank: a space, 0x00 or 0xFF.
constexpr bool IsBlankGlyph(std::uint8_t glyph) {
  return glyph == ' ' || glyph == 0x00 || glyph == 0xFF;
}

[[nodiscard]] Screen::CellMemory TerminalCells(const Screen::CellMemory& cells);

}  // namespace kavelorn::platform::terminal
