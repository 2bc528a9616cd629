// Bytes from memory, read as the item reader reads a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/ItemReader.h"

namespace kavelorn::testing {

class StringSource : public runtime::ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
  int Peek() override {
    return position_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[position_]) : kEnd;
  }
  void Next() override { ++position_; }
  std::size_t position() const { return position_; }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace kavelorn::testing
