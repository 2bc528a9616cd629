// Constant texts held in a fixed order and read one after another from a chosen start.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {

class StoredTexts {
 public:
  explicit StoredTexts(std::span<const std::string_view> texts) : texts_(texts) {}

  // The next read gives the text at position (from 1).
  void Restore(std::size_t position) { next_ = position - 1; }
  // The next text; reading past the last is Out of DATA.
  std::string_view Read() {
    if (next_ >= texts_.size()) throw RuntimeError(ErrorCode::kOutOfData);
    return texts_[next_++];
  }

 private:
  std::span<const std::string_view> texts_;
  std::size_t next_ = 0;
};

}  // namespace kavelorn::runtime
