#include "console/ScreenBlocks.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "runtime/RuntimeError.h"

namespace kavelorn::console {
namespace {

using platform::Screen;

// Only the low byte of each line, column, count and page argument counts, as on the PC.
int LowByte(int value) {
  return value & 0xFF;
}

// Copies count cells, at least kPiece, kPiece at a time; the last piece overlaps the one before.
template <std::size_t kPiece>
void CopyInPieces(std::uint16_t* to, const std::uint16_t* from, std::size_t count) {
  for (std::size_t at = 0; at + kPiece < count; at += kPiece)
    std::memcpy(to + at, from + at, kPiece * sizeof *to);
  std::memcpy(to + count - kPiece, from + count - kPiece, kPiece * sizeof *to);
}

// Copies a row of cells between places that do not overlap, in pieces of fixed size that the
// compiler makes single moves of: a slide copies some 2,000 short rows a screen, and a call to
// memmove for each cost more than the copying.
void CopyRow(std::uint16_t* to, const std::uint16_t* from, std::size_t count) {
  if (count >= 16) {
    CopyInPieces<16>(to, from, count);
  } else if (count >= 4) {
    CopyInPieces<4>(to, from, count);
  } else {
    for (std::size_t at = 0; at < count; ++at) to[at] = from[at];
  }
}

}  // namespace

ScreenBlocks::Block ScreenBlocks::ClipToScreen(int top, int left, int bottom, int right) {
  return {std::max(LowByte(top), 1) - 1, std::max(LowByte(left), 1) - 1,
          std::min(LowByte(bottom), Screen::kRows) - 1,
          std::min(LowByte(right), Screen::kColumns) - 1};
}

void ScreenBlocks::PresentFrame() {
  text_screen_.screen().Present();
  // Each frame's pause ends a frame time after the last one's, so the time spent drawing and
  // oversleeping do not add up; after a stall of more than a frame time the pace starts again
  // from now, with no burst of frames to catch up.
  const platform::Clock::Duration now = clock_.Now();
  const bool on_pace = frame_deadline_ && now - *frame_deadline_ <= kFrameTime;
  frame_deadline_ = (on_pace ? *frame_deadline_ : now) + kFrameTime;
  clock_.SleepUntil(*frame_deadline_);
}

void ScreenBlocks::CopyBlockToScreen(int top, int left, int bottom, int right, int source_width,
                                     std::span<const std::uint16_t> source, int source_index) {
  const int first_line = LowByte(top);
  const int first_column = LowByte(left);
  const int lines = LowByte(bottom) - first_line + 1;
  const int columns = LowByte(right) - first_column + 1;
  if (lines <= 0 || columns <= 0) return;
  const auto source_at = [&](int line, int column) {
    return static_cast<long long>(source_index) + static_cast<long long>(line) * source_width +
           column;
  };
  const long long lowest = std::min(source_at(0, 0), source_at(lines - 1, 0));
  const long long highest = std::max(source_at(0, columns - 1), source_at(lines - 1, columns - 1));
  if (lowest < 0 || highest >= static_cast<long long>(source.size())) {
    throw runtime::RuntimeError(runtime::ErrorCode::kSubscriptOutOfRange);
  }
  // What of the block falls on the screen: whole rows of it copied at once.
  const int first_shown_line = std::max(0, 1 - first_line);
  const int last_shown_line = std::min(lines, Screen::kRows + 1 - first_line);
  const int first_shown_column = std::max(0, 1 - first_column);
  const int last_shown_column = std::min(columns, Screen::kColumns + 1 - first_column);
  auto& cells = text_screen_.Cells();
  text_screen_.HideMousePointer();
  if (first_shown_line < last_shown_line && first_shown_column < last_shown_column) {
    const std::uint16_t* from = source.data() + source_at(first_shown_line, first_shown_column);
    std::uint16_t* to = cells.data() + (first_line - 1 + first_shown_line) * Screen::kColumns +
                        first_column - 1 + first_shown_column;
    const auto count = static_cast<std::size_t>(last_shown_column - first_shown_column);
    // A source inside the display itself moves row by row as memmove does.
    const std::less<const std::uint16_t*> before;
    const bool apart = !before(source.data(), cells.data() + cells.size()) ||
                       !before(cells.data(), source.data() + source.size());
    for (int line = first_shown_line; line < last_shown_line; ++line) {
      if (apart) {
        CopyRow(to, from, count);
      } else {
        std::memmove(to, from, count * sizeof *to);
      }
      from += source_width;
      to += Screen::kColumns;
    }
  }
  text_screen_.ShowMousePointer();
  PresentFrame();
}

void ScreenBlocks::ScrollBlockDown(int top, int left, int bottom, int right, int lines, int page) {
  Scroll(top, left, bottom, right, lines, page, +1);
}

void ScreenBlocks::ScrollBlockUp(int top, int left, int bottom, int right, int lines, int page) {
  Scroll(top, left, bottom, right, lines, page, -1);
}

void ScreenBlocks::Scroll(int top, int left, int bottom, int right, int lines, int page,
                          int direction) {
  auto& cells = text_screen_.Cells();
  const int moved_by = LowByte(lines);
  const int shown_page = LowByte(page);
  // There is one display page; writing to any other would show nothing.
  if (moved_by == 0 || (shown_page != 0 && shown_page != kActivePage)) return;
  const Block block = ClipToScreen(top, left, bottom, right);
  if (block.empty()) return;
  const int height = block.bottom - block.top + 1;
  const int shift = std::min(moved_by, height);
  const auto cell = [&cells](int row, int column) -> std::uint16_t& {
    return cells[row * Screen::kColumns + column];
  };
  // Rows in the order that reads every cell before it is overwritten: from the far end.
  for (int step = 0; step < height; ++step) {
    const int row = direction > 0 ? block.bottom - step : block.top + step;
    const int from = row - direction * shift;
    const bool vacated = step >= height - shift;
    for (int column = block.left; column <= block.right; ++column) {
      if (vacated) {
        cell(row, column) = static_cast<std::uint16_t>((cell(row, column) & 0xFF00) | ' ');
      } else {
        cell(row, column) = cell(from, column);
      }
    }
  }
  PresentFrame();
}

}  // namespace kavelorn::console
