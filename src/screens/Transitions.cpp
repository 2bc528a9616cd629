/*
 * Brings a picture onto the 80-column display as a run of partial views, each a little further in
 * than the last. Each slide keeps its position in a loop counter, leaves the drawing to block
 * copies and scrolls, and ends with one copy at the final place, the first step to show the
 * picture whole.
 */
#include "screens/Transitions.h"

#include "platform/Machine.h"

namespace kavelorn::screens {
namespace {

constexpr int kWidth = platform::Screen::kColumns;
constexpr int kHalf = kWidth / 2;
constexpr int kDisplayLines = platform::Screen::kRows;

// The lines of the picture: the highest index of the cells over the line width.
int PictureLines(std::span<const std::uint16_t> cells) {
  // 2001 cells have 2000 as their highest index and give 25 lines.
  return (static_cast<int>(cells.size()) - 1) / kWidth;
}

}  // namespace

void SlideInFromSides(console::ScreenBlocks& blocks, std::span<const std::uint16_t> cells,
                      int start) {
  for (int step = 1; step < kHalf; ++step) {
    // The inner columns come first: at step 1 display column 1 takes cell start + 39, the
    // picture's column 40, and column 80 takes start + 40, its column 41.
    blocks.CopyBlockToScreen(1, 1, kDisplayLines, step, kWidth, cells, start + kHalf - step);
    blocks.CopyBlockToScreen(1, kWidth + 1 - step, kDisplayLines, kWidth, kWidth, cells,
                             start + kHalf);
  }
  blocks.CopyBlockToScreen(1, 1, kDisplayLines, kWidth, kWidth, cells, start);
}

void SlideInFromTop(console::ScreenBlocks& blocks, std::span<const std::uint16_t> cells,
                    int start) {
  const int lines = PictureLines(cells);
  for (int shown = 1; shown < lines; ++shown) {
    blocks.ScrollBlockDown(shown, 1, lines, kWidth, 1, 0);
    blocks.CopyBlockToScreen(1, 1, shown, kWidth, kWidth, cells, start + (lines - shown) * kWidth);
  }
  blocks.CopyBlockToScreen(1, 1, lines, kWidth, kWidth, cells, start);
}

void SlideInFromBottom(console::ScreenBlocks& blocks, std::span<const std::uint16_t> cells,
                       int start) {
  const int lines = PictureLines(cells);
  for (int top = lines; top >= 2; --top) {
    blocks.ScrollBlockUp(1, 1, top, kWidth, 1, 0);
    blocks.CopyBlockToScreen(top, 1, lines, kWidth, kWidth, cells, start);
  }
  blocks.CopyBlockToScreen(1, 1, lines, kWidth, kWidth, cells, start);
}

}  // namespace kavelorn::screens
