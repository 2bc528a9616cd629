// The frames kavelorn-headless --frames wrote, read back for the replay peer and the byte bound.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <vector>

#include "platform/Machine.h"

namespace kavelorn::bench {

struct Frame {
  platform::Screen::CellMemory cells{};  // CP437 glyph | attribute << 8
  int cursor_row = 0;
  int cursor_column = 0;
  bool cursor_shown = false;
};

struct FrameFile {
  std::vector<Frame> frames;
  // Where each snapshot was taken: how many frames came before it.
  std::vector<std::size_t> snaps;
  // The stretches the snapshots cut the frames into, as [first, end) pairs: before the first
  // snapshot, between each two, and after the last.
  std::vector<std::pair<std::size_t, std::size_t>> Stretches() const;
};

// Nothing when the text is not such a file.
std::optional<FrameFile> ReadFrames(std::istream& in);

}  // namespace kavelorn::bench
