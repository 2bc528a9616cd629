// The window on SDL's offscreen driver with the software renderer: what it shows, read back,
// is the VGA picture of its cells, centred in the border colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/SilentSpeaker.h"
#include "platform/vga/VgaFont.h"
#include "platform/window/WindowMachine.h"

namespace kavelorn::platform::window {
namespace {

TEST(WindowMachineTest, TheWindowShowsTheRenderersFrameInItsBorder) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  posix::ProcessSignals signals;
  const vga::GlyphTable glyphs = vga::LoadVgaFont();
  WindowMachine window(Drives::AllIn("/tmp"), signals, glyphs,
                       [] { return std::make_unique<SilentSpeaker>(); });
  for (std::size_t i = 0; i < window.cells.size(); ++i) {
    window.cells[i] = static_cast<std::uint16_t>((i % 256) | (i % 128) << 8);
  }
  window.cursor.visible = false;
  window.border = 4;
  window.Present();
  SDL_Window* shown = SDL_GetWindowFromID(1);
  ASSERT_NE(shown, nullptr);
  // A size that is no whole multiple of the picture: the rest is border.
  SDL_SetWindowSize(shown, 1000, 500);
  EXPECT_EQ(window.PollKey(), std::nullopt);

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
  const int scale = std::min(width / vga::kFrameWidth, height / vga::kFrameHeight);
  ASSERT_GE(scale, 1);
  const int left = (width - scale * vga::kFrameWidth) / 2;
  const int top = (height - scale * vga::kFrameHeight) / 2;
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int fx = (x - left) / scale, fy = (y - top) / scale;
      const bool inside = x >= left && y >= top && fx < vga::kFrameWidth && fy < vga::kFrameHeight;
      const vga::Pixel expected = inside
                                      ? frame[static_cast<std::size_t>(fy * vga::kFrameWidth + fx)]
                                      : vga::BorderColour(4);
      differing += (read[static_cast<std::size_t>(y * width + x)] | 0xFF000000) != expected;
    }
  }
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(differing, 0) << width << "x" << height << " at scale " << scale;
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
}  // namespace kavelorn::platform::window
