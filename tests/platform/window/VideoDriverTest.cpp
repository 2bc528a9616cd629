// Which video drivers may show the window: the ones a person sees, and the invisible ones only
// when SDL_VIDEODRIVER names them.
#include <gtest/gtest.h>

#include "platform/window/VideoDriver.h"

namespace kavelorn::platform::window {
namespace {

TEST(VideoDriver, OnlyAVisibleDriverOrOneAskedForByNameShowsTheWindow) {
  const struct {
    const char* driver;
    const char* asked;
    bool shows;
  } cases[] = {
      {"x11", nullptr, true},      {"wayland", nullptr, true},    {"KMSDRM", nullptr, true},
      {"x11", "x11", true},        {"offscreen", nullptr, false}, {"dummy", nullptr, false},
      {"offscreen", "x11", false}, {"dummy", "offscreen", false}, {"offscreen", "offscreen", true},
      {"dummy", "dummy", true},    {"", nullptr, false},          {"", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShowsAWindow(c.driver, c.asked), c.shows)
        << c.driver << " asked " << (c.asked ? c.asked : "(none)");
  }
}

}  // namespace
}  // namespace kavelorn::platform::window
