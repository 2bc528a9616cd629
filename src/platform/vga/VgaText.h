// The PC's VGA text mode as it drew the 80x25 screen: 9x16 cells at 720x400, sixteen colours,
// blinking characters and a blinking cursor at the rates of its 70 Hz frames. The picture is
// drawn on the processor, the same for every presentation that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Machine.h"

namespace kavelorn::platform::vga {

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kFrameWidth = Screen::kColumns * kCellWidth;
inline constexpr int kFrameHeight = Screen::kRows * kCellHeight;
inline constexpr int kFramePixels = kFrameWidth * kFrameHeight;

// One character's 16 rows of 9 dots: the dot of column x (from 0) is bit 8 - x.
using GlyphRows = std::array<std::uint16_t, kCellHeight>;
using GlyphTable = std::array<GlyphRows, 256>;

// A pixel as 0xAARRGGBB.
using Pixel = std::uint32_t;

// The DAC's levels 0, 21, 42 and 63 of 63: brown, not dark yellow, at 6.
inline constexpr std::array<Pixel, 16> kPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// The border around the picture: the overscan colour, one of the sixteen.
constexpr Pixel BorderColour(std::uint8_t border) {
  return kPalette[border & 0x0F];
}

// The text mode's frames, and how many of them a blink phase lasts: the cursor's on and off,
// and blinking characters at half its rate.
inline constexpr int kFramesPerSecond = 70;
inline constexpr int kCursorPhaseFrames = 8;
inline constexpr int kCharacterPhaseFrames = 16;

struct BlinkPhase {
  bool cursor_on = true;
  bool characters_on = true;
  friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The phase a moment since the display started falls in, and when the next phase begins.
[[nodiscard]] BlinkPhase BlinkPhaseAt(Clock::Duration since_start);
[[nodiscard]] Clock::Duration NextBlinkChange(Clock::Duration since_start);

// The scan lines (0 to 15) the cursor covers, by the VGA BIOS's rule for shapes given in the
// 8 lines of the older adapters; first > last is no cursor.
struct CursorLines {
  int first;
  int last;
  friend bool operator==(const CursorLines&, const CursorLines&) = default;
};
[[nodiscard]] CursorLines CursorScanLines(CursorShape shape);

// Whether the picture changes with the blink phase: a blinking cell, or a cursor that shows.
[[nodiscard]] bool Blinks(const Screen& screen);
// When a wait that lasts until (none: without end) must end to draw the picture anew: then, or
// at the next change of the blink phase while the picture blinks.
[[nodiscard]] std::optional<Clock::Duration> WakeFor(const Screen& screen, Clock::Duration now,
                                                     std::optional<Clock::Duration> until);

// What a picture is drawn from: the cells, the cursor, the border, and the blink phase while
// the picture blinks. A presentation draws anew when it changes.
struct PictureState {
  Screen::CellMemory cells{};
  Cursor cursor;
  std::uint8_t border = 0;
  BlinkPhase phase;
  friend bool operator==(const PictureState&, const PictureState&) = default;
};
[[nodiscard]] PictureState PictureOf(const Screen& screen, Clock::Duration since_start);

// Draws the whole screen into frame (kFramePixels, row by row).
void RenderFrame(const GlyphTable& glyphs, const Screen& screen, BlinkPhase phase,
                 std::span<Pixel> frame);

}  // namespace kavelorn::platform::vga
