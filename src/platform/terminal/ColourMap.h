// PC text attributes as terminal colours. Pure: the presenter turns the answers into curses
// colour pairs and attributes.
#pragma once

#include <array>
#include <cstdint>

namespace kavelorn::platform::terminal {

enum class ColourMode {
  kMonochrome,  // no colours: reverse for a background, bold for bright
  k8,           // 8 colours: bold for bright foregrounds
  k16,          // the 16 ANSI colours
  k256,         // the colour cube, in the PC palette whatever the terminal's theme
};

// How one attribute shows.
struct CellStyle {
  short pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool hide_glyph = false;  // the foreground is the background: show only the background
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

struct PairColours {
  short foreground;
  short background;
};

// The curses colour of a PC colour 0-15: PC colours are in BGR bit order, curses in RGB.
constexpr short AnsiColour(int pc_colour) {
  constexpr short kBgrToRgb[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<short>(kBgrToRgb[pc_colour & 7] + (pc_colour & 8));
}

// The 256-colour palette entry (cube or grey ramp, never the themed first 16) nearest each PC
// colour.
extern const std::array<short, 16> kNearest256;

ColourMode ChooseColourMode(bool has_colours, int colours, int colour_pairs);
// Pairs 1 to PairCount(mode) are used.
int PairCount(ColourMode mode);
PairColours ColoursOfPair(ColourMode mode, int pair);
CellStyle StyleOf(ColourMode mode, std::uint8_t attribute);

}  // namespace kavelorn::platform::terminal
