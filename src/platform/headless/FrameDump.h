// Every frame a terminal would show, written as it is shown, for tools that replay them
// (bench/): each frame that differs from the one before it, as a heading with its cursor and
// then its rows and attributes as a snapshot shows them; each snapshot taken between them is
// marked, so that a key script can cut the frames into the stretches it names.
#pragma once

#include <optional>
#include <ostream>

#include "platform/Machine.h"

namespace kavelorn::platform::headless {

class FrameDump {
 public:
  explicit FrameDump(std::ostream& out) : out_(out) {}
  // "--- frame N t=SECONDS cursor ROW COLUMN shown|hidden", then the snapshot with attributes.
  // Nothing when the screen and its cursor show as the last frame did.
  void Frame(const Screen& screen, Clock::Duration since_midnight);
  // "--- snap N": the script's snapshot N was taken here.
  void Snap(int number);

 private:
  std::ostream& out_;
  long frames_ = 0;
  std::optional<Screen::CellMemory> last_cells_;
  Cursor last_cursor_;
};

}  // namespace kavelorn::platform::headless
