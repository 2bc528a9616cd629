/*
 * Fits PC text attributes to what a terminal can show. ChooseColourMode picks a mode from the
 * terminal's counts, ColoursOfPair says which two colours each pair number of that mode stands
 * for, and StyleOf gives an attribute its pair number and flags. The last two are inverse sides of
 * one numbering, so a change to either formula needs the same change in the other. Nothing here
 * keeps state beyond constant tables.
 */
#include "platform/terminal/ColourMap.h"

namespace kavelorn::platform::terminal {
namespace {

struct Rgb {
  int red, green, blue;
};

// The PC's 16 text colours.
constexpr Rgb kPcPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Takes 16 to 255 only: the entries below 16 have no fixed colour. Entry 130 is cube 114, with
// levels 3, 1 and 0, so {175, 95, 0}.
constexpr Rgb Palette256(int index) {
  constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  const int cube = index - 16;
  return {kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6], kCubeLevels[cube % 6]};
}

constexpr int Distance(Rgb a, Rgb b) {
  const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

// The strict comparison keeps the lowest index on a tie. PC brown {170, 85, 0} gets entry 130, at
// distance 25 + 100 = 125.
constexpr std::array<short, 16> NearestEntries() {
  std::array<short, 16> nearest{};
  for (int pc = 0; pc < 16; ++pc) {
    int best = 16;
    for (int index = 16; index < 256; ++index) {
      if (Distance(Palette256(index), kPcPalette[pc]) < Distance(Palette256(best), kPcPalette[pc]))
        best = index;
    }
    nearest[pc] = static_cast<short>(best);
  }
  return nearest;
}

// With 8 colours, pairs 1-56 hold every foreground that differs from its background (7 a
// background) and pairs 57-63 a colour on itself, which a bold (bright) foreground shows on.
// That is all 63 pairs such a terminal has, so bright white on light grey goes without.
constexpr int kDifferingPairs = 7 * 8;
constexpr int kSameColourPairs = 7;

// Leaving out the background's own colour closes the gap in each group of seven: 4 on 2 has slot 3
// and pair 1 + 14 + 3 = 18. Equal colours must be 0 to 6, as 7 on itself would be pair 64, past
// the last.
short EightColourPair(int foreground, int background) {
  if (foreground == background) return static_cast<short>(1 + kDifferingPairs + background);
  const int slot = foreground < background ? foreground : foreground - 1;
  return static_cast<short>(1 + background * 7 + slot);
}

CellStyle EightColourStyle(int foreground, int background) {
  CellStyle style;
  const int dark = foreground & 7;
  const bool bright = foreground >= 8;
  style.bold = bright;
  if (dark != background) {
    style.pair = EightColourPair(dark, background);
  } else if (!bright) {
    // The glyph is not drawn, so any differing foreground serves; the next colour always has a
    // pair, even on background 7, where it wraps to 0.
    style.hide_glyph = true;
    style.pair = EightColourPair((background + 1) & 7, background);
  } else if (background < kSameColourPairs) {
    style.pair = EightColourPair(background, background);
  } else {
    // Bright white on light grey becomes plain black on it, pair 50, which stays readable.
    style.bold = false;
    style.pair = EightColourPair(0, background);
  }
  return style;
}

}  // namespace

const std::array<short, 16> kNearest256 = NearestEntries();

ColourMode ChooseColourMode(bool has_colours, int colours, int colour_pairs) {
  if (!has_colours) return ColourMode::kMonochrome;
  // Strictly more, because curses counts pair 0, which is not used here: 128 pairs need a count of
  // 129. A terminal with 256 colours but 64 pairs falls through to k8.
  if (colours >= 256 && colour_pairs > PairCount(ColourMode::k256)) return ColourMode::k256;
  if (colours >= 16 && colour_pairs > PairCount(ColourMode::k16)) return ColourMode::k16;
  if (colours >= 8 && colour_pairs > PairCount(ColourMode::k8)) return ColourMode::k8;
  return ColourMode::kMonochrome;
}

int PairCount(ColourMode mode) {
  switch (mode) {
    case ColourMode::k256:
    case ColourMode::k16:
      return 16 * 8;
    case ColourMode::k8:
      return kDifferingPairs + kSameColourPairs;
    case ColourMode::kMonochrome:
      return 0;
  }
  return 0;
}

// The pair must be from 1 to PairCount(mode); in k16, pair 32 has index 31, so PC colour 15 on 1.
PairColours ColoursOfPair(ColourMode mode, int pair) {
  const int index = pair - 1;
  switch (mode) {
    case ColourMode::k256:
      return {kNearest256[index % 16], kNearest256[index / 16]};
    case ColourMode::k16:
      return {AnsiColour(index % 16), AnsiColour(index / 16)};
    case ColourMode::k8: {
      if (index >= kDifferingPairs) {
        const short same = AnsiColour(index - kDifferingPairs);
        return {same, same};
      }
      const int background = index / 7;
      const int slot = index % 7;
      const int foreground = slot < background ? slot : slot + 1;
      return {AnsiColour(foreground), AnsiColour(background)};
    }
    case ColourMode::kMonochrome:
      break;
  }
  return {-1, -1};
}

CellStyle StyleOf(ColourMode mode, std::uint8_t attribute) {
  const int foreground = attribute & 15;
  const int background = attribute >> 4 & 7;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (mode) {
    case ColourMode::k256:
    case ColourMode::k16:
      style.pair = static_cast<short>(1 + background * 16 + foreground);
      break;
    case ColourMode::k8: {
      // EightColourStyle returns a fresh style, which would lose the blink bit.
      const bool blink = style.blink;
      style = EightColourStyle(foreground, background);
      style.blink = blink;
      break;
    }
    case ColourMode::kMonochrome:
      style.bold = foreground >= 8;
      style.reverse = background != 0;
      style.hide_glyph = foreground == background;
      break;
  }
  return style;
}

}  // namespace kavelorn::platform::terminal
