// An open file descriptor, closed with its owner, and the whole-buffer writes made through one.
#pragma once

#include <cerrno>
#include <string_view>
#include <utility>

#include "runtime/OsFile.h"

namespace kavelorn::runtime {

class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) OsClose(descriptor_);
  }
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }

  int get() const { return descriptor_; }
  bool valid() const { return descriptor_ >= 0; }
  // Closes it now; the error number of a failed close, else 0.
  int Close() {
    const int descriptor = std::exchange(descriptor_, -1);
    return OsClose(descriptor) == 0 || errno == EINTR ? 0 : errno;
  }

 private:
  int descriptor_;
};

// Writes all the bytes; the error number of a failed write, else 0.
inline int WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const long long written = OsWrite(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace kavelorn::runtime
