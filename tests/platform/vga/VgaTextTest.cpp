/*
 * Renders cells set by hand and checks single pixels, so font, palette, blinking and cursor are
 * tested without a window. A test fills screen; At turns a time into a blink phase, draws the
 * frame and returns one pixel as 0xAARRGGBB. A cell holds the character in its low byte and the
 * attribute above it: foreground in bits 8 to 11, background in 12 to 14, blink in 15. The font is
 * shared by the tests, while screen and frame are new for each.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/vga/VgaFont.h"
#include "platform/vga/VgaText.h"

namespace kavelorn::platform::vga {
namespace {

using std::chrono::microseconds;

// A screen for the renderer alone: cells and cursor set by the test.
struct StillScreen : Screen {
  void Present() override {}
};

class VgaTextTest : public ::testing::Test {
 protected:
  // The pixel at (x, y) of the frame of the screen at a moment.
  Pixel At(int x, int y, microseconds when = microseconds(0)) {
    // The whole frame is drawn anew at each call, so a test may change a cell between two reads.
    RenderFrame(glyphs, screen, BlinkPhaseAt(when), frame);
    return frame[static_cast<std::size_t>(y * kFrameWidth + x)];
  }
  static const GlyphTable& Font() {
    // Loaded at the first use and kept until the process ends, so the reference in each fixture
    // stays valid.
    static const GlyphTable font = LoadVgaFont();
    return font;
  }
  const GlyphTable& glyphs = Font();
  StillScreen screen;
  std::vector<Pixel> frame = std::vector<Pixel>(kFramePixels);
};

TEST_F(VgaTextTest, GlyphRowsAndTheNinthColumn) {
  struct Case {
    std::uint8_t code;
    int row;
    std::uint16_t dots;  // column 0 is bit 8
  };
  // With column 0 at bit 8, 0b000100000 is a single dot in column 3. Code 0xC4 has all nine
  // columns set, so neighbouring line characters join without a gap.
  const Case cases[] = {
      {0x41, 2, 0b000100000}, {0x41, 5, 0b110001100},
      {0x41, 7, 0b111111100}, {0x41, 15, 0},
      {0xC4, 7, 0b111111111}, {0xC4, 6, 0},
      {0xDB, 0, 0b111111111}, {0xDB, 15, 0b111111111},
      {0xB3, 0, 0b000110000}, {0x20, 7, 0},
      {0x00, 7, 0},           {0xFF, 7, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(glyphs[c.code][static_cast<std::size_t>(c.row)], c.dots)
        << std::hex << int{c.code} << " row " << std::dec << c.row;
  }
  // The line-drawing range carries column 8 into the 9th; letters do not.
  for (int row = 0; row < kCellHeight; ++row) {
    EXPECT_EQ(glyphs[0x41][static_cast<std::size_t>(row)] & 1, 0) << row;
  }
}

TEST_F(VgaTextTest, EachColourOfThePalette) {
  const Pixel expected[16] = {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA,
                              0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
                              0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
                              0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};
  screen.cursor.visible = false;
  for (int colour = 0; colour < 16; ++colour) {
    screen.cells[static_cast<std::size_t>(colour)] = static_cast<std::uint16_t>(0xDB | colour << 8);
    // The second text row shows the backgrounds, as a space has no dots. Three bits are left for
    // the colour, since bit 15 makes the cell blink.
    screen.cells[static_cast<std::size_t>(80 + colour)] =
        static_cast<std::uint16_t>(' ' | (colour & 7) << 12);
  }
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(At(colour * kCellWidth + 4, 8), expected[colour]) << "foreground " << colour;
    if (colour < 8) {
      EXPECT_EQ(At(colour * kCellWidth + 4, kCellHeight + 8), expected[colour])
          << "background " << colour;
    }
    EXPECT_EQ(BorderColour(static_cast<std::uint8_t>(colour)), expected[colour]);
  }
  EXPECT_EQ(BorderColour(0x1E), expected[14]) << "the border takes the low four bits";
}

TEST_F(VgaTextTest, BlinkingCellsAndTheirPhases) {
  screen.cursor.visible = false;
  // A yellow full block on blue, blinking; bit 7 is blink, so the background stays blue.
  screen.cells[0] = 0xDB | 0x9E << 8;
  EXPECT_TRUE(Blinks(screen));
  struct Case {
    int frame;
    Pixel shown;
  };
  const Case cases[] = {{0, 0xFFFFFF55},  {15, 0xFFFFFF55}, {16, 0xFF0000AA},
                        {31, 0xFF0000AA}, {32, 0xFFFFFF55}, {48, 0xFF0000AA}};
  for (const Case& c : cases) {
    // The division cuts off the fraction, and the added microsecond moves the time into the frame:
    // at 70 frames a second frame 16 starts at 228571.4, and 228571 would still be in frame 15.
    const microseconds when(c.frame * 1'000'000 / kFramesPerSecond + 1);
    EXPECT_EQ(At(4, 8, when), c.shown) << "frame " << c.frame;
  }
  screen.cells[0] = 0xDB | 0x1E << 8;
  EXPECT_FALSE(Blinks(screen)) << "no blinking cell, no cursor";
  EXPECT_EQ(At(4, 8, microseconds(16 * 1'000'000 / kFramesPerSecond + 1)), 0xFFFFFF55);
}

TEST_F(VgaTextTest, CursorLinesByTheBiosRule) {
  struct Case {
    CursorShape shape;
    CursorLines lines;
  };
  // A line n of an eight-line shape becomes 2n + 1: 3 gives 7, 0 gives 1, 7 gives 15, and 6 as an
  // end gives 13. The pair 6-7 is the exception: it becomes 14-15 and stays two lines thick.
  const Case cases[] = {
      {{6, 7}, {14, 15}},                        // overwrite
      {{3, 7}, {7, 15}},                         // insert
      {{0, 7}, {1, 15}},  {{12, 13}, {12, 13}},  // a shape in 16 lines stays
      {{7, 6}, {15, 13}},                        // start after end: no cursor
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorScanLines(c.shape), c.lines) << int{c.shape.start} << "-" << int{c.shape.end};
  }
}

TEST_F(VgaTextTest, TheCursorBlinksInTheCellsForeground) {
  screen.cells.fill(' ' | 0x1E << 8);
  screen.cursor = {.row = 2, .column = 3, .visible = true, .shape = {6, 7}};
  // The ninth column of the cell, so the cursor must span the full width.
  const int x = 3 * kCellWidth + 8;
  const int y = 2 * kCellHeight;
  EXPECT_EQ(At(x, y + 14), 0xFFFFFF55) << "line 14, in yellow";
  EXPECT_EQ(At(x, y + 13), 0xFF0000AA) << "line 13 is background";
  EXPECT_EQ(At(x, y + 15, microseconds(8 * 1'000'000 / kFramesPerSecond + 1)), 0xFF0000AA)
      << "off in the second phase";
  // Eight frames at 70 a second are 114285.7 microseconds, rounded up.
  EXPECT_EQ(NextBlinkChange(microseconds(0)), microseconds(114286));
  screen.cursor.visible = false;
  EXPECT_EQ(At(x, y + 14), 0xFF0000AA);
}

}  // namespace
}  // namespace kavelorn::platform::vga
