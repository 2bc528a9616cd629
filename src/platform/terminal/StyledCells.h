// The ncurses cells that show the cells of the cell memory: each made once, the first time its
// glyph and attribute meet, and then copied, so that a frame that changes the whole screen
// costs no more than copies.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/terminal/ColourMap.h"
#include "platform/terminal/Curses.h"

namespace kavelorn::platform::terminal {

class StyledCells {
 public:
  explicit StyledCells(ColourMode mode) : mode_(mode) {}

  // Puts the cells into the window from the place on, in one call.
  void Put(WINDOW* window, int row, int column, std::span<const std::uint16_t> cells);

 private:
  // The cell's CP437 glyph in its attribute's style.
  const cchar_t& Of(std::uint16_t cell);

  struct OfAttribute {
    std::array<cchar_t, 256> by_glyph;
    std::bitset<256> made;
  };

  ColourMode mode_;
  std::vector<cchar_t> line_;
  std::array<std::unique_ptr<OfAttribute>, 256> by_attribute_;
};

}  // namespace kavelorn::platform::terminal
