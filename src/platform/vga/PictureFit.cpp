/*
 * Places the picture by whole-number division: a 1920x1080 area gives scale 2, left 240 and top
 * 140.
 */
#include "platform/vga/PictureFit.h"

#include <algorithm>

namespace kavelorn::platform::vga {

PictureFit FitPicture(int width, int height) {
  const int scale = std::max(std::min(width / kFrameWidth, height / kFrameHeight), 1);
  return {scale, (width - scale * kFrameWidth) / 2, (height - scale * kFrameHeight) / 2};
}

}  // namespace kavelorn::platform::vga
