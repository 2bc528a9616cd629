/*
 * Checks the translation of PC text attributes into terminal colours: which colour mode is chosen,
 * which number each colour gets and which colour pair and style show an attribute. The main test
 * goes from attribute to style, from the style's pair back to two colours, and compares these with
 * the attribute's own bits.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/terminal/ColourMap.h"

namespace kavelorn::platform::terminal {
namespace {

TEST(ColourMap, PcColoursInCursesBitOrder) {
  // PC: 1 blue, 2 green, 4 red; curses: 1 red, 2 green, 4 blue.
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // Red and blue change places and the bright bit stays: 1 becomes 4, 3 becomes 6, and 12 becomes
  // 9.
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), expected[pc]) << pc;
}

TEST(ColourMap, TheCubeEntriesNearestThePcPalette) {
  const short expected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                              240, 63, 83, 87, 203, 207, 227, 231};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(kNearest256[pc], expected[pc]) << pc;
}

TEST(ColourMap, ModeFollowsWhatTheTerminalHas) {
  EXPECT_EQ(ChooseColourMode(true, 256, 65536), ColourMode::k256);
  // The number of pairs counts as well as the number of colours: 256 colours with only 64 pairs
  // drop past k16 to k8.
  EXPECT_EQ(ChooseColourMode(true, 256, 64), ColourMode::k8);
  EXPECT_EQ(ChooseColourMode(true, 16, 256), ColourMode::k16);
  EXPECT_EQ(ChooseColourMode(true, 8, 64), ColourMode::k8);
  EXPECT_EQ(ChooseColourMode(false, 0, 0), ColourMode::kMonochrome);
}

TEST(ColourMap, EveryAttributeHasAPairThatShowsItsColours) {
  for (const ColourMode mode : {ColourMode::k256, ColourMode::k16, ColourMode::k8}) {
    for (int attribute = 0; attribute < 256; ++attribute) {
      const CellStyle style = StyleOf(mode, static_cast<std::uint8_t>(attribute));
      // Pair 0 is the terminal's default in curses, so no attribute may use it.
      ASSERT_GE(style.pair, 1);
      ASSERT_LE(style.pair, PairCount(mode));
      const PairColours colours = ColoursOfPair(mode, style.pair);
      // The low four bits are the foreground, the next three the background and the top one blink:
      // 0x9C is 12 on 1, blinking.
      const int foreground = attribute & 15, background = attribute >> 4 & 7;
      const short wanted_background =
          mode == ColourMode::k256 ? kNearest256[background] : AnsiColour(background);
      EXPECT_EQ(colours.background, wanted_background) << attribute;
      EXPECT_EQ(style.blink, attribute >= 128) << attribute;
      if (mode == ColourMode::k8) {
        // With the glyph hidden the foreground does not matter; background and blink are already
        // checked above.
        if (style.hide_glyph) continue;
        // Bright white on light grey is the one combination 8 colours cannot show.
        if (foreground == 15 && background == 7) continue;
        // Eight colours show a bright foreground as its dark colour in bold: 12 is bold with the
        // colour of 4.
        EXPECT_EQ(style.bold, foreground >= 8) << attribute;
        EXPECT_EQ(colours.foreground, AnsiColour(foreground & 7)) << attribute;
      } else {
        EXPECT_EQ(colours.foreground,
                  mode == ColourMode::k256 ? kNearest256[foreground] : AnsiColour(foreground))
            << attribute;
      }
    }
  }
}

TEST(ColourMap, EightColoursFitSixtyFourPairs) {
  std::set<short> pairs;
  // Attributes from 128 up only add blink, so half the range is enough.
  for (int attribute = 0; attribute < 128; ++attribute) {
    pairs.insert(StyleOf(ColourMode::k8, static_cast<std::uint8_t>(attribute)).pair);
  }
  // The set is ordered, so rbegin is the highest pair. Eight foregrounds on eight backgrounds make
  // 64, one more than pairs 1 to 63, so one combination must do without its own.
  EXPECT_LE(*pairs.rbegin(), 63) << "pair 0 and 63 more are all an 8-colour terminal has";
  EXPECT_TRUE(StyleOf(ColourMode::k8, 0x00).hide_glyph);
  EXPECT_TRUE(StyleOf(ColourMode::k8, 0x11).hide_glyph);
  EXPECT_FALSE(StyleOf(ColourMode::k8, 0x19).hide_glyph) << "light blue on blue shows";
  EXPECT_TRUE(StyleOf(ColourMode::k8, 0x19).bold);
}

TEST(ColourMap, MonochromeUsesReverseAndBold) {
  EXPECT_EQ(StyleOf(ColourMode::kMonochrome, 0x70), (CellStyle{.reverse = true}));
  EXPECT_EQ(StyleOf(ColourMode::kMonochrome, 0x0F), (CellStyle{.bold = true}));
}

}  // namespace
}  // namespace kavelorn::platform::terminal
