#include <gtest/gtest.h>

#include <ostream>

#include "platform/vga/PictureFit.h"

namespace kavelorn::platform::vga {

void PrintTo(const PictureFit& fit, std::ostream* out) {
  *out << fit.scale << "x at " << fit.left << "," << fit.top;
}

namespace {

TEST(PictureFit, TheLargestWholeMultipleThatFitsCentred) {
  struct Case {
    int width;
    int height;
    PictureFit fit;
  };
  const Case cases[] = {
      {720, 400, {1, 0, 0}},         // exactly once
      {1440, 800, {2, 0, 0}},        // exactly twice
      {1439, 800, {1, 359, 200}},    // a pixel short of twice
      {1920, 1080, {2, 240, 140}},   // a full HD screen: height decides
      {3840, 1000, {2, 1200, 100}},  // a wide one: height decides
      {800, 2000, {1, 40, 800}},     // a tall one: width decides
      {600, 300, {1, -60, -50}},     // smaller than the picture: once, its middle shown
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPicture(c.width, c.height), c.fit) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace kavelorn::platform::vga
