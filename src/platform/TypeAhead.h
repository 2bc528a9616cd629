// Keys typed ahead of the program, held as the PC's keyboard buffer held them: at most 15, and
// the rest dropped, so that a flood of keys cannot keep the program busy for hours.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>

#include "platform/Machine.h"

namespace kavelorn::platform {

class TypeAhead {
 public:
  static constexpr std::size_t kCapacity = 15;

  // Adds the keys of one burst of typing; whether one had to be dropped (the PC beeped for that).
  [[nodiscard]] bool Add(std::span<const Key> burst);
  // The oldest key, taken.
  std::optional<Key> Take();
  bool empty() const { return keys_.empty(); }

 private:
  std::deque<Key> keys_;
};

}  // namespace kavelorn::platform
