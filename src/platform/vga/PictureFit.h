// Where the VGA picture goes in an area of pixels: at the largest whole multiple that fits (at
// least once, however small the area), centred, the rest in the border colour.
#pragma once

#include "platform/vga/VgaText.h"

namespace kavelorn::platform::vga {

struct PictureFit {
  int scale = 1;
  int left = 0;  // the picture's top left corner in the area; negative when it does not fit
  int top = 0;
  friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

[[nodiscard]] PictureFit FitPicture(int width, int height);

}  // namespace kavelorn::platform::vga
