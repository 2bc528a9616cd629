/*
 * Opens a memory image file and hands over the data bytes behind its header, with failures thrown
 * as RuntimeError. The constructor makes sure file_ is open, so the other methods use it without a
 * test. LoadData rewinds first, so it can be called more than once.
 */
#include "runtime/MemoryImage.h"

#include <array>
#include <cerrno>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {

MemoryImage::MemoryImage(const std::filesystem::path& path)
    : file_(OsOpen(path, OsOpenMode::kRead)) {
  if (!file_.valid()) {
    // Kept before is_directory runs, which may change errno.
    const int error = errno;
    std::error_code ignored;
    // Windows will not open a folder at all.
    if (std::filesystem::is_directory(path, ignored)) {
      throw RuntimeError(ErrorCode::kPathFileAccessError);
    }
    throw RuntimeError(ErrorFromErrno(error, ErrorCode::kDeviceIoError));
  }
  OsFileFacts facts;
  // Some systems do open a folder for reading, so an open that worked is checked as well.
  if (OsFacts(file_.get(), facts) && facts.directory) {
    throw RuntimeError(ErrorCode::kPathFileAccessError);
  }
}

std::int64_t MemoryImage::Length() const {
  OsFileFacts facts;
  if (!OsFacts(file_.get(), facts)) {
    throw RuntimeError(ErrorFromErrno(errno, ErrorCode::kDeviceIoError));
  }
  return facts.size;
}

std::vector<std::uint8_t> MemoryImage::LoadData() {
  // One read may give fewer bytes than asked for, so it repeats until count is used up; 0 means
  // the file ended early.
  const auto read_exactly = [this](std::uint8_t* into, std::size_t count) {
    while (count > 0) {
      const long long got = OsRead(file_.get(), reinterpret_cast<char*>(into), count);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw RuntimeError(ErrorCode::kDeviceIoError);
      if (got == 0) throw RuntimeError(ErrorCode::kBadFileMode);
      into += got;
      count -= static_cast<std::size_t>(got);
    }
  };
  if (OsRewind(file_.get()) < 0) throw RuntimeError(ErrorCode::kDeviceIoError);
  std::array<std::uint8_t, kMemoryImageHeaderBytes> header{};
  read_exactly(header.data(), header.size());
  // Low byte first: 0x34 then 0x12 gives 0x1234, so count is at most 65535.
  const std::size_t count = header[kMemoryImageLengthOffset] | header[kMemoryImageLengthOffset + 1]
                                                                   << 8;
  std::vector<std::uint8_t> data(count);
  read_exactly(data.data(), count);
  return data;
}

}  // namespace kavelorn::runtime
