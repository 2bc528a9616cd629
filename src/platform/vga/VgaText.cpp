/*
 * Draws the text screen into pixels and works out when the picture changes by itself. Elapsed time
 * becomes a count of 70 Hz frames, and the blink phase and its next change follow from that count.
 * WakeFor and PictureOf use the blink clock only while Blinks holds, so a still screen asks for no
 * redraws. RenderFrame paints the cells first and the cursor over them.
 */
#include "platform/vga/VgaText.h"

#include <algorithm>

namespace kavelorn::platform::vga {
namespace {

constexpr std::uint8_t kBlinkBit = 0x80;
constexpr int kLastScanLine = kCellHeight - 1;
// The older adapters' cursor shapes end on or before line 7.
constexpr int kOldCellLines = 8;

std::int64_t FrameAt(Clock::Duration since_start) {
  return since_start.count() * kFramesPerSecond / 1'000'000;
}

}  // namespace

BlinkPhase BlinkPhaseAt(Clock::Duration since_start) {
  const std::int64_t frame = FrameAt(since_start);
  // Even phases are on: at frame 20 the cursor shows (20 / 8 = 2) and blinking characters are
  // hidden (20 / 16 = 1).
  return {frame / kCursorPhaseFrames % 2 == 0, frame / kCharacterPhaseFrames % 2 == 0};
}

Clock::Duration NextBlinkChange(Clock::Duration since_start) {
  // From frame 20 the next change is frame 24, at 342858 microseconds. Rounded down to 342857 it
  // would still fall in frame 23, and the wait would end in the old phase. Character phases last
  // two cursor phases, so their changes are met too.
  const std::int64_t next_frame =
      (FrameAt(since_start) / kCursorPhaseFrames + 1) * kCursorPhaseFrames;
  // The first microsecond that falls in that frame.
  return Clock::Duration((next_frame * 1'000'000 + kFramesPerSecond - 1) / kFramesPerSecond);
}

CursorLines CursorScanLines(CursorShape shape) {
  int start = shape.start;
  int end = shape.end;
  if (end < kOldCellLines) {
    start = end != start + 1 ? (start + 1) * 2 - 1 : (end + 1) * 2 - 2;
    end = (end + 1) * 2 - 1;
  }
  return {start, std::min(end, kLastScanLine)};
}

bool Blinks(const Screen& screen) {
  if (screen.cursor.visible) return true;
  return std::any_of(screen.cells.begin(), screen.cells.end(),
                     [](std::uint16_t cell) { return (cell >> 8) & kBlinkBit; });
}

std::optional<Clock::Duration> WakeFor(const Screen& screen, Clock::Duration now,
                                       std::optional<Clock::Duration> until) {
  if (!Blinks(screen)) return until;
  const Clock::Duration next = NextBlinkChange(now);
  return until && *until < next ? until : next;
}

PictureState PictureOf(const Screen& screen, Clock::Duration since_start) {
  // A still picture gets the default phase, so its states compare equal as time passes.
  return {screen.cells, screen.cursor, screen.border,
          Blinks(screen) ? BlinkPhaseAt(since_start) : BlinkPhase{}};
}

void RenderFrame(const GlyphTable& glyphs, const Screen& screen, BlinkPhase phase,
                 std::span<Pixel> frame) {
  for (int row = 0; row < Screen::kRows; ++row) {
    for (int column = 0; column < Screen::kColumns; ++column) {
      const std::uint16_t cell = screen.cells[row * Screen::kColumns + column];
      const auto attribute = static_cast<std::uint8_t>(cell >> 8);
      // The top attribute bit means blinking, which leaves three bits, the first eight colours,
      // for the background.
      const Pixel background = kPalette[(attribute >> 4) & 0x07];
      const bool hidden = (attribute & kBlinkBit) && !phase.characters_on;
      const Pixel foreground = hidden ? background : kPalette[attribute & 0x0F];
      const GlyphRows& glyph = glyphs[cell & 0xFF];
      Pixel* line = frame.data() + row * kCellHeight * kFrameWidth + column * kCellWidth;
      for (int y = 0; y < kCellHeight; ++y, line += kFrameWidth) {
        for (int x = 0; x < kCellWidth; ++x) {
          line[x] = (glyph[y] >> (kCellWidth - 1 - x)) & 1 ? foreground : background;
        }
      }
    }
  }
  const Cursor& cursor = screen.cursor;
  if (!cursor.visible || !phase.cursor_on || cursor.row < 0 || cursor.row >= Screen::kRows ||
      cursor.column < 0 || cursor.column >= Screen::kColumns) {
    return;
  }
  const CursorLines lines = CursorScanLines(cursor.shape);
  const std::uint16_t cell = screen.cells[cursor.row * Screen::kColumns + cursor.column];
  // The cursor takes the cell's foreground colour, even while a blinking character is hidden.
  const Pixel colour = kPalette[(cell >> 8) & 0x0F];
  for (int y = lines.first; y <= lines.last; ++y) {
    Pixel* line =
        frame.data() + (cursor.row * kCellHeight + y) * kFrameWidth + cursor.column * kCellWidth;
    std::fill(line, line + kCellWidth, colour);
  }
}

}  // namespace kavelorn::platform::vga
