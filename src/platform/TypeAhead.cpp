/*
 * Holds typed keys first in, first out, refusing the newest when full.
 */
#include "platform/TypeAhead.h"

#include <algorithm>

namespace kavelorn::platform {

bool TypeAhead::Add(std::span<const Key> burst) {
  // With 13 keys held, a burst of 4 adds two and returns true.
  const std::size_t room = kCapacity - keys_.size();
  keys_.insert(keys_.end(), burst.begin(), burst.begin() + std::min(room, burst.size()));
  return burst.size() > room;
}

std::optional<Key> TypeAhead::Take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace kavelorn::platform
