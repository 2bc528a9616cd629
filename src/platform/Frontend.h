// What a presentation gives the input loop: only what is its own. It shows a frame, and it
// waits, until a moment or until something arrives, for what the player and the system did.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Machine.h"

namespace kavelorn::platform {

// Text the presentation knows was pasted (marked as a paste), as it came, in UTF-8.
struct Paste {
  std::string text;
  friend bool operator==(const Paste&, const Paste&) = default;
};

// One thing the player did: a key typed, or a paste.
using Input = std::variant<Key, Paste>;

struct Arrivals {
  std::vector<Input> inputs;  // in the order they came
  // The machine stops the program: the input ended (MachineHalt::kInputEnded, the window or
  // console closed) or a termination signal came.
  std::optional<int> halt;
  // What was shown is gone (resized, exposed, taken back after a suspension): show it anew.
  bool redraw = false;
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Shows the cells, cursor and border as they are now.
  virtual void ShowFrame() = 0;
  // Waits until the moment on the presentation's clock (none: without end), or less when
  // something arrives, and hands over what did. It may return early with nothing.
  virtual Arrivals WaitUntil(std::optional<Clock::Duration> moment) = 0;
};

}  // namespace kavelorn::platform
