// The three slides that bring a picture onto the display, made of block copies and scrolls;
// each copy and scroll is one frame. cells is a picture of the screen buffer kind, start the
// index of its top-left cell.
#pragma once

#include <cstdint>
#include <span>

#include "console/ScreenBlocks.h"

namespace kavelorn::screens {

// The left half of the picture slides in from the left edge and the right half from the right
// edge, a column a frame, until they meet.
void SlideInFromSides(console::ScreenBlocks& blocks, std::span<const std::uint16_t> cells,
                      int start);
// The picture slides down from the top edge, pushing the display's lines down and out.
void SlideInFromTop(console::ScreenBlocks& blocks, std::span<const std::uint16_t> cells, int start);
// The picture rises from the bottom edge, pushing the display's lines up and out.
void SlideInFromBottom(console::ScreenBlocks& blocks, std::span<const std::uint16_t> cells,
                       int start);

}  // namespace kavelorn::screens
