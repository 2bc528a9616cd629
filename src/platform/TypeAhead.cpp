#include "platform/TypeAhead.h"

namespace kavelorn::platform {

bool TypeAhead::Add(std::span<const Keystroke> burst) {
  bool dropped = false;
  for (const Keystroke& keystroke : burst) {
    if (!keystroke.pasted && keys_.size() >= kCapacity) {
      dropped = true;
      continue;
    }
    keys_.push_back(keystroke.key);
  }
  return dropped;
}

std::optional<Key> TypeAhead::Take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace kavelorn::platform
