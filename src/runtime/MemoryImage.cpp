#include "runtime/MemoryImage.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
MemoryImage::MemoryImage(const std::filesystem::path& path)
    : file_(std::fopen(path.c_str(), "rb")) {
  if (!file_) {
    throw RuntimeError(ErrorFromErrno(errno, ErrorCode::kDeviceIoError));
  }
  struct stat status {};
  if (::fstat(::fileno(file_.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
    throw RuntimeError(ErrorCode::kPathFileAccessError);
  }
}

std::int64_t MemoryImage::Length() const {
  struct stat status {};
  if (::fstat(::fileno(file_.get()), &status) != 0) {
    throw RuntimeError(ErrorFromErrno(errno, ErrorCode::kDeviceIoError));
  }
  return status.st_size;
}

std::vector<std::uint8_t> MemoryImage::LoadData() {
  const auto read_exactly = [this](std::uint8_t* into, std::size_t count) {
    if (std::fread(into, 1, count, file_.get()) == count) return;
    if (std::ferror(file_.get())) throw RuntimeError(ErrorCode::kDeviceIoError);
    throw RuntimeError(ErrorCode::kBadFileMode);
  };
  std::rewind(file_.get());
  std::array<std::uint8_t, kMemoryImageHeaderBytes> header{};
  read_exactly(header.data(), header.size());
  const std::size_t count = header[kMemoryImageLengthOffset] | header[kMemoryImageLengthOffset + 1]
                                                                   << 8;
  std::vector<std::uint8_t> data(count);
  read_exactly(data.data(), count);
  return data;
}

}  // namespace kavelorn::runtime
