// Memory image files: a 7-byte header (a type byte, then the load segment, load offset and
// data length as little-endian words), followed by as many data bytes as the length says.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/Descriptor.h"

namespace kavelorn::runtime {

inline constexpr std::size_t kMemoryImageHeaderBytes = 7;
// Where in the header the data length word is.
inline constexpr std::size_t kMemoryImageLengthOffset = 5;

class MemoryImage {
 public:
  // Opens the file for reading; a failure is the matching run-time error.
  explicit MemoryImage(const std::filesystem::path& path);

  // The file's length in bytes.
  std::int64_t Length() const;
  // The data bytes the header announces. A file that holds fewer is Bad file mode.
  std::vector<std::uint8_t> LoadData();

 private:
  Descriptor file_;
};

}  // namespace kavelorn::runtime
