// Moving what the screen shows up or down a line within a band of lines, where that leaves
// fewer cells to write than writing the changes: a picture rising or falling moves a line a
// frame.
#pragma once

#include <optional>
#include <span>

#include "platform/terminal/Look.h"

namespace kavelorn::platform::terminal {

struct LineScroll {
  int top;
  int bottom;
  bool up;  // the lines move up and the bottom one is made empty; else down, the top one
  friend bool operator==(const LineScroll&, const LineScroll&) = default;
};

// What the screen shows after the scroll: the line made empty shows fill.
void ApplyScroll(std::span<Look> screen, int width, LineScroll scroll, Look fill);

// The scroll that leaves the fewest cells of shown differing from wanted, counted with
// cost_in_cells for the scroll itself and as much again for a band other than the whole
// screen, only where bands can be set. None when no scroll pays.
std::optional<LineScroll> ChooseScroll(std::span<const Look> shown, std::span<const Look> wanted,
                                       int width, bool bands, int cost_in_cells);

}  // namespace kavelorn::platform::terminal
