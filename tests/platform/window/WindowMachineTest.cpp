// The window on SDL's offscreen driver with the software renderer: what it shows, read back,
// is the VGA picture of its cells, centred in the border colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/SilentSpeaker.h"
#include "platform/vga/VgaFont.h"
#include "platform/window/SdlEvents.h"
#include "platform/window/WindowMachine.h"

namespace kavelorn::platform::window {
namespace {

// Each test opens a window of its own, as the fixture is built anew. The drivers are set in the
// environment before the first window and removed after the last, so that later suites do not
// inherit them. ShowsAWindow takes an invisible driver such as offscreen only when SDL_VIDEODRIVER
// names it.
class WindowMachineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  static void TearDownTestSuite() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
  }
  // The one window there is; each test's window has an id of its own.
  static SDL_Window* Shown() {
    // SDL's window ids start at 1, and 0 stands for no window. Past 63 the search gives up with
    // null, so callers assert on the result first.
    for (Uint32 id = 1; id < 64; ++id) {
      if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
    }
    return nullptr;
  }
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  // Members are built in this order and destroyed in reverse, so signals and glyphs outlive the
  // window that is given them.
  posix::ProcessSignals signals;
  const vga::GlyphTable glyphs = vga::LoadVgaFont();
  WindowMachine window{Drives::AllIn("/tmp"), signals, glyphs,
                       [] { return std::make_unique<SilentSpeaker>(); }};
};

TEST_F(WindowMachineTest, TheWindowShowsTheRenderersFrameInItsBorder) {
  for (std::size_t i = 0; i < window.cells.size(); ++i) {
    // Attributes stay below 128, which keeps the blink bit clear. With the cursor hidden too, the
    // picture does not depend on the moment it is read.
    window.cells[i] = static_cast<std::uint16_t>((i % 256) | (i % 128) << 8);
  }
  window.cursor.visible = false;
  window.border = 4;
  window.Present();
  SDL_Window* shown = Shown();
  ASSERT_NE(shown, nullptr);
  // A size that is no whole multiple of the picture: the rest is border.
  SDL_SetWindowSize(shown, 1000, 500);
  // The one call into the window between the resize and the reading; a resize must not come out as
  // a key.
  EXPECT_EQ(window.machine().keyboard.PollKey(), std::nullopt);

  SDL_Renderer* renderer = SDL_GetRenderer(shown);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_RenderSetLogicalSize(renderer, 0, 0);  // read the whole window, border and all
  std::vector<vga::Pixel> read(static_cast<std::size_t>(width * height));
  ASSERT_EQ(
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), width * 4), 0)
      << SDL_GetError();
  std::vector<vga::Pixel> frame(vga::kFramePixels);
  vga::RenderFrame(glyphs, window, {}, frame);
  // Integer division gives the largest whole scale that fits both ways. A 720 by 400 frame in 1000
  // by 500 would get scale 1, with 140 pixels of border on the left and 50 above.
  const int scale = std::min(width / vga::kFrameWidth, height / vga::kFrameHeight);
  ASSERT_GE(scale, 1);
  const int left = (width - scale * vga::kFrameWidth) / 2;
  const int top = (height - scale * vga::kFrameHeight) / 2;
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int fx = (x - left) / scale, fy = (y - top) / scale;
      // Division rounds towards zero, so at scale 2 the pixel just left of the picture also gives
      // fx 0; hence the comparisons with left and top.
      const bool inside = x >= left && y >= top && fx < vga::kFrameWidth && fy < vga::kFrameHeight;
      const vga::Pixel expected = inside
                                      ? frame[static_cast<std::size_t>(fy * vga::kFrameWidth + fx)]
                                      : vga::BorderColour(4);
      // Alpha is forced to opaque before comparing. Differences are counted, so a wrong picture
      // gives one failure and not one for each pixel.
      differing += (read[static_cast<std::size_t>(y * width + x)] | 0xFF000000) != expected;
    }
  }
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(differing, 0) << width << "x" << height << " at scale " << scale;
}

TEST_F(WindowMachineTest, ItsTitleAndSizes) {
  SDL_Window* shown = Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(shown), "KAVELORN");
  int width = 0, height = 0;
  SDL_GetWindowMinimumSize(shown, &width, &height);
  EXPECT_EQ(width, vga::kFrameWidth);
  EXPECT_EQ(height, vga::kFrameHeight);
  SDL_GetWindowSize(shown, &width, &height);
  EXPECT_TRUE(width == vga::kFrameWidth || width == 2 * vga::kFrameWidth) << width;
  EXPECT_EQ(height * vga::kFrameWidth, width * vga::kFrameHeight) << "a whole multiple";
}

TEST_F(WindowMachineTest, TypedAheadItHoldsFifteenKeysAndClosingHaltsTheProgram) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.text[0] = 'a';
  // All twenty are queued before the first poll; fifteen come out and five are lost.
  for (int key = 0; key < 20; ++key) Push(text);
  int taken = 0;
  while (window.machine().keyboard.PollKey()) ++taken;
  EXPECT_EQ(taken, 15);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // Closing is reported by an exception, so PollKey returning at all is the failure.
  try {
    window.machine().keyboard.PollKey();
    ADD_FAILURE() << "the closed window went on";
  } catch (const MachineHalt& halt) {
    EXPECT_EQ(halt.signal(), MachineHalt::kInputEnded);
  }
}

TEST_F(WindowMachineTest, AltF4ClosesTheWindow) {
  Push(KeyDown(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT));
  try {
    const auto key = window.machine().keyboard.PollKey();
    ADD_FAILURE() << "the window went on, with a key: " << key.has_value();
  } catch (const MachineHalt& halt) {
    EXPECT_EQ(halt.signal(), MachineHalt::kInputEnded);
  }
}

}  // namespace
}  // namespace kavelorn::platform::window
