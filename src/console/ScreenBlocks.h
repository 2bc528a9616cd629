// Screen blocks and scrolling: cells moved in bulk, the stuff screen transitions are made of.
// Each operation is one frame of a transition: it shows the display and then pauses a short
// fixed time, so a transition can be seen.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "console/TextScreen.h"
#include "platform/Machine.h"

namespace kavelorn::console {

// The pause after each frame: a slide from the sides (79 frames) takes about half a second, a
// slide from the top or the bottom (49 frames) about a third.
inline constexpr platform::Clock::Duration kFrameTime = std::chrono::microseconds(6500);

// The page argument that means the page on display.
inline constexpr int kActivePage = 255;

class ScreenBlocks {
 public:
  ScreenBlocks(TextScreen& text_screen, platform::Clock& clock)
      : text_screen_(text_screen), clock_(clock) {}

  // Copies a rectangle of cells onto the display from a cell array whose lines are
  // source_width cells long, starting at source[source_index] for the top-left corner. A
  // source cell outside the array is Subscript out of range, and nothing is copied.
  void CopyBlockToScreen(int top, int left, int bottom, int right, int source_width,
                         std::span<const std::uint16_t> source, int source_index);
  // Moves the rectangle's cells down (or up) by lines; the lines left behind get blank
  // characters and keep their attributes.
  void ScrollBlockDown(int top, int left, int bottom, int right, int lines, int page);
  void ScrollBlockUp(int top, int left, int bottom, int right, int lines, int page);

 private:
  struct Block {
    int top, left, bottom, right;  // from 0, inside the screen
    bool empty() const { return top > bottom || left > right; }
  };
  static Block ClipToScreen(int top, int left, int bottom, int right);
  void Scroll(int top, int left, int bottom, int right, int lines, int page, int direction);
  void PresentFrame();

  TextScreen& text_screen_;
  platform::Clock& clock_;
  // When the last frame's pause ended, or was to end.
  std::optional<platform::Clock::Duration> frame_deadline_;
};

}  // namespace kavelorn::console
