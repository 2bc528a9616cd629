/*
 * The slides run on a screen that stores a copy of its cells at each Present, and the tests read
 * those frames back by number. The picture and the old display are filled with cells that encode
 * where they come from, so a frame tells which source line stands on which display line. A virtual
 * clock lets the pace of the slides be measured without a real wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessMachine.h"
#include "screens/ScreenLibrary.h"
#include "screens/Transitions.h"

namespace kavelorn::screens {
namespace {

using platform::Screen;

// A screen that keeps every frame shown on it.
class FrameRecorder : public Screen {
 public:
  void Present() override { frames.push_back(cells); }
  std::vector<CellMemory> frames;
};

// Picture cells carry their column as the character and their line (1-25) as the attribute;
// the display's cells before the transition carry 100 + their line.
std::uint16_t PictureCell(int line, int column) {
  // Characters run from 0x21 for column 1 to 0x70 for column 80, so they stay in the low byte and
  // none is a space: PictureCell(1, 40) is 0x0148.
  return static_cast<std::uint16_t>((' ' + column) | line << 8);
}
// Above the highest picture line, 25, and low enough that 100 + 25 still fits the attribute byte,
// so one comparison tells old cells from new.
constexpr int kBeforeMark = 100;

class TransitionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int index = 0; index < Screen::kCells; ++index) {
      picture[index] = PictureCell(index / 80 + 1, index % 80 + 1);
      screen.cells[index] = static_cast<std::uint16_t>('.' | (kBeforeMark + index / 80 + 1) << 8);
    }
  }
  std::uint16_t Shown(std::size_t frame, int line, int column) const {
    return screen.frames.at(frame - 1)[(line - 1) * 80 + column - 1];
  }
  // The picture line a frame (from 1) shows on a display line, or minus the display line it
  // showed before the transition.
  int LineShown(std::size_t frame, int line) const {
    const int mark = Shown(frame, line, 1) >> 8;
    return mark > kBeforeMark ? -(mark - kBeforeMark) : mark;
  }
  bool ShowsWholePicture(std::size_t frame) const {
    return std::equal(screen.frames.at(frame - 1).begin(), screen.frames.at(frame - 1).end(),
                      picture.begin());
  }

  ScreenBuffer picture{};
  FrameRecorder screen;
  platform::headless::VirtualClock clock{std::chrono::hours(12)};
  console::TextScreen text{screen};
  console::ScreenBlocks blocks{text, clock};
};

// After step k, display columns 1 to k hold picture columns 41 - k to 40, and columns 81 - k to 80
// hold 41 to 40 + k. Step 39 thus leaves columns 40 and 41 to the final copy.
TEST_F(TransitionsTest, FromTheSidesTheHalvesMeetOneColumnAStep) {
  SlideInFromSides(blocks, picture, 0);
  ASSERT_EQ(screen.frames.size(), 79u) << "39 steps of two copies, then the whole picture";
  // Step k is frames 2k - 1 (the left half) and 2k (the right half).
  EXPECT_EQ(Shown(2, 1, 1), PictureCell(1, 40));
  EXPECT_EQ(Shown(2, 25, 80), PictureCell(25, 41));
  EXPECT_EQ(Shown(2, 1, 2) >> 8, kBeforeMark + 1) << "the rest shows what it showed";
  EXPECT_EQ(Shown(19, 10, 1), PictureCell(10, 31)) << "step 10, left: columns 31 to 40";
  EXPECT_EQ(Shown(19, 10, 10), PictureCell(10, 40));
  EXPECT_EQ(Shown(19, 10, 71) >> 8, kBeforeMark + 10) << "the right half comes in its frame";
  EXPECT_EQ(Shown(20, 10, 71), PictureCell(10, 41));
  EXPECT_EQ(Shown(20, 10, 80), PictureCell(10, 50));
  EXPECT_EQ(Shown(78, 1, 39), PictureCell(1, 40)) << "step 39";
  EXPECT_EQ(Shown(78, 1, 40) >> 8, kBeforeMark + 1) << "columns 40 and 41 still as before";
  EXPECT_EQ(Shown(78, 1, 41) >> 8, kBeforeMark + 1);
  EXPECT_EQ(Shown(78, 1, 42), PictureCell(1, 41));
  EXPECT_TRUE(ShowsWholePicture(79));
}

TEST_F(TransitionsTest, FromTheTopThePictureSlidesDownPushingTheDisplayOut) {
  SlideInFromTop(blocks, picture, 0);
  ASSERT_EQ(screen.frames.size(), 49u) << "24 scrolls and 25 copies";
  for (int step = 1; step <= 24; ++step) {
    const std::size_t frame = 2 * static_cast<std::size_t>(step);
    // Neither source has a space in column 1, the picture having 0x21 there and the display a dot,
    // so a space can come only from the scroll.
    EXPECT_EQ(Shown(frame - 1, step, 1) & 0xFF, ' ') << "the scroll blanks line " << step;
    EXPECT_EQ(LineShown(frame, 1), 26 - step) << "after step " << step;
    EXPECT_EQ(LineShown(frame, step), 25) << "after step " << step;
    EXPECT_EQ(LineShown(frame, step + 1), -1) << "the old line 1, pushed down";
  }
  EXPECT_TRUE(ShowsWholePicture(49));
}

TEST_F(TransitionsTest, FromTheBottomThePictureRisesPushingTheDisplayOut) {
  SlideInFromBottom(blocks, picture, 0);
  ASSERT_EQ(screen.frames.size(), 49u);
  for (int line = 25; line >= 2; --line) {
    const std::size_t frame = 2 * static_cast<std::size_t>(26 - line);
    EXPECT_EQ(LineShown(frame, line), 1) << "after the step for line " << line;
    EXPECT_EQ(LineShown(frame, 25), 26 - line);
    EXPECT_EQ(LineShown(frame, line - 1), -25) << "the old line 25, pushed up";
    EXPECT_EQ(LineShown(frame, 1), -(27 - line)) << "the old top line is lost";
  }
  EXPECT_TRUE(ShowsWholePicture(49));
}

TEST_F(TransitionsTest, ABlankPictureLeavesABlankDisplayAndTheSlidesTakeTheirTime) {
  struct Case {
    void (*slide)(console::ScreenBlocks&, std::span<const std::uint16_t>, int);
    double seconds;
  };
  picture.fill(0x0020);
  for (const Case& c :
       {Case{SlideInFromSides, 0.51}, Case{SlideInFromTop, 0.32}, Case{SlideInFromBottom, 0.32}}) {
    const auto begun = clock.Now();
    c.slide(blocks, picture, 0);
    EXPECT_NEAR(std::chrono::duration<double>(clock.Now() - begun).count(), c.seconds, 0.01);
    for (const std::uint16_t cell : screen.cells) ASSERT_EQ(cell, 0x0020);
    // Without nonblank cells to clear, the next slide would pass on the blanks left by this one.
    screen.cells.fill(0x4E41);
  }
}

}  // namespace
}  // namespace kavelorn::screens
