// Bytes from memory, read as the item reader reads a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/ItemReader.h"

namespace kavelorn::testing {

class StringSource : public runtime::ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : bytes_(bytes) {
    Offer(bytes_.data(), bytes_.data() + bytes_.size());
  }
  std::size_t position() const { return static_cast<std::size_t>(next() - bytes_.data()); }

 private:
  int Refill() override { return kEnd; }

  std::string_view bytes_;
};

}  // namespace kavelorn::testing
