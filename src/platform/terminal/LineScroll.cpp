/*
 * Decides whether scrolling a band of lines by one saves writing, and applies such a scroll to a
 * picture of the screen. ChooseScroll counts, row by row, how many cells would come right if the
 * row took its neighbour's line, then weighs runs of rows against the line made empty and the cost
 * of the scroll. Both functions take the screen as one span, line after line, so width must divide
 * it into whole lines.
 */
#include "platform/terminal/LineScroll.h"

#include <algorithm>
#include <vector>

namespace kavelorn::platform::terminal {

void ApplyScroll(std::span<Look> screen, int width, LineScroll scroll, Look fill) {
  const auto line = [&](int row) { return screen.begin() + row * width; };
  if (scroll.up) {
    std::move(line(scroll.top + 1), line(scroll.bottom + 1), line(scroll.top));
    std::fill(line(scroll.bottom), line(scroll.bottom + 1), fill);
  } else {
    // Source and destination overlap with the destination further on, so the copy runs from the
    // end; a forward one would overwrite lines before they are moved.
    std::move_backward(line(scroll.top), line(scroll.bottom), line(scroll.bottom + 1));
    std::fill(line(scroll.top), line(scroll.top + 1), fill);
  }
}

std::optional<LineScroll> ChooseScroll(std::span<const Look> shown, std::span<const Look> wanted,
                                       int width, bool bands, int cost_in_cells) {
  const int height = static_cast<int>(shown.size()) / width;
  if (height < 2) return std::nullopt;
  const auto line = [width](std::span<const Look> screen, int row) {
    return screen.subspan(static_cast<std::size_t>(row) * width, width);
  };
  std::vector<int> differing(height);
  int lines_differing = 0;
  for (int row = 0; row < height; ++row) {
    differing[row] = Differing(line(shown, row), line(wanted, row));
    lines_differing += differing[row] > 0;
  }
  // A scroll moves two lines at least: it cannot mend one.
  if (lines_differing < 2) return std::nullopt;
  std::optional<LineScroll> best;
  int best_gain = 0;
  const auto consider = [&](LineScroll scroll, int gain) {
    // The line made empty is written whole; a band costs setting and resetting.
    const int emptied = scroll.up ? scroll.bottom : scroll.top;
    const bool band = scroll.top != 0 || scroll.bottom != height - 1;
    // The emptied line costs only the cells that were right before. With width 80, a gain of 200,
    // 30 cells differing in that line and a cost of 10, a band nets 200 - 50 - 20 = 130.
    const int net = gain - (width - differing[emptied]) - cost_in_cells * (band ? 2 : 1);
    // Starting from 0, a scroll that only breaks even is refused, and of equal ones the first
    // considered stays.
    if (net > best_gain) {
      best_gain = net;
      best = scroll;
    }
  };
  for (const bool up : {true, false}) {
    // Each row that would take the line below it (up) or above it: what that gains.
    const int offset = up ? 1 : -1;
    const int first_row = up ? 0 : 1;
    const int end_row = up ? height - 1 : height;
    std::vector<int> gains;
    for (int row = first_row; row < end_row; ++row)
      gains.push_back(differing[row] - Differing(line(shown, row + offset), line(wanted, row)));
    const auto band = [up](int first, int last) {
      // Rows first to last receive lines, so the band also holds the line that gives without
      // receiving: the one below last when moving up, the one above first when moving down.
      return up ? LineScroll{first, last + 1, true} : LineScroll{first - 1, last, false};
    };
    int total = 0;
    for (const int gain : gains) total += gain;
    consider(band(first_row, end_row - 1), total);
    if (!bands) continue;
    // The best run of rows, by Kadane's sum.
    int gain = 0, first = first_row;
    for (int row = first_row; row < end_row; ++row) {
      if (gain <= 0) {
        gain = 0;
        first = row;
      }
      gain += gains[row - first_row];
      consider(band(first, row), gain);
    }
  }
  return best;
}

}  // namespace kavelorn::platform::terminal
