// The stretch of each row that differs between the frame last written and the next, so that a
// presentation writing its cells a stretch at a time writes only what changed.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace kavelorn::platform {

// Columns first to last of one row, both included.
struct RowSpan {
  int row = 0;
  int first = 0;
  int last = 0;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// One span a row, from its first changed cell to its last; rows alike give none. Both frames hold
// the same number of cells, row after row of the given width.
template <class Cell, class Same>
std::vector<RowSpan> ChangedSpans(std::span<const Cell> before, std::span<const Cell> after,
                                  int columns, Same same) {
  std::vector<RowSpan> spans;
  const int rows = static_cast<int>(after.size()) / columns;
  for (int row = 0; row < rows; ++row) {
    const auto at = [&](int column) { return static_cast<std::size_t>(row * columns + column); };
    int first = 0;
    while (first < columns && same(before[at(first)], after[at(first)])) ++first;
    if (first == columns) continue;
    int last = columns - 1;
    while (same(before[at(last)], after[at(last)])) --last;
    spans.push_back({row, first, last});
  }
  return spans;
}

}  // namespace kavelorn::platform
