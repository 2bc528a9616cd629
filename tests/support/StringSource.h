// Bytes from memory, read as the item reader reads a file: all on offer at once, or a stretch of
// so many bytes at a time, as a file's buffer offers them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/ItemReader.h"

namespace kavelorn::testing {

class StringSource : public runtime::ByteSource {
 public:
  explicit StringSource(std::string_view bytes, std::size_t stretch = std::string_view::npos)
      : bytes_(bytes), stretch_(stretch) {
    OfferFrom(0);
  }
  std::size_t position() const { return static_cast<std::size_t>(next() - bytes_.data()); }

 private:
  void OfferFrom(std::size_t at) {
    const std::size_t end = std::min(bytes_.size(), at + std::min(stretch_, bytes_.size()));
    Offer(bytes_.data() + at, bytes_.data() + end);
  }
  int Refill() override {
    const std::size_t at = position();
    if (at == bytes_.size()) return kEnd;
    OfferFrom(at);
    return static_cast<std::uint8_t>(bytes_[at]);
  }

  std::string_view bytes_;
  std::size_t stretch_;
};

}  // namespace kavelorn::testing
