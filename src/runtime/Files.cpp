#include "runtime/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "runtime/DosPath.h"
#include "runtime/ItemReader.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

[[noreturn]] void ThrowErrno(ErrorCode otherwise) {
  throw RuntimeError(ErrorFromErrno(errno, otherwise));
}

int OpenFlags(FileMode mode) {
  switch (mode) {
    case FileMode::kInput:
      return O_RDONLY;
    case FileMode::kOutput:
      return O_WRONLY | O_CREAT | O_TRUNC;
    case FileMode::kReplace:
      break;
  }
  return O_RDONLY;
}

// A missing file whose folder is missing too is Path not found.
ErrorCode MissingError(const std::filesystem::path& path) {
  std::error_code error;
  const bool folder_exists = std::filesystem::is_directory(path.parent_path(), error);
  return folder_exists ? ErrorCode::kFileNotFound : ErrorCode::kPathNotFound;
}

// The permissions a newly created file gets: read and write for all, less the umask.
mode_t NewFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A new file beside target, under a hidden temporary name; its descriptor and its path.
std::pair<int, std::filesystem::path> CreateBeside(const std::filesystem::path& target) {
  std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT) throw RuntimeError(MissingError(target));
    ThrowErrno(ErrorCode::kDeviceIoError);
  }
  if (::fchmod(descriptor, NewFilePermissions()) != 0) {
    const int error = errno;
    ::close(descriptor);
    ::unlink(name.c_str());
    throw RuntimeError(ErrorFromErrno(error, ErrorCode::kDeviceIoError));
  }
  return {descriptor, name};
}

}  // namespace

// One open file: its descriptor, and for input a read buffer the item reader takes bytes from.
// A replacing file also knows the file it is to replace.
class OpenFile : public ByteSource {
 public:
  OpenFile(int descriptor, FileMode mode) : descriptor_(descriptor), mode_(mode) {}
  OpenFile(int descriptor, std::filesystem::path temporary, std::filesystem::path target)
      : descriptor_(descriptor),
        mode_(FileMode::kReplace),
        temporary_(std::move(temporary)),
        target_(std::move(target)) {}
  ~OpenFile() override {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  FileMode mode() const { return mode_; }

  int Peek() override {
    if (position_ == filled_ && !Fill()) return kEnd;
    return static_cast<std::uint8_t>(buffer_[position_]);
  }
  void Next() override { ++position_; }

  std::int64_t Length() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) ThrowErrno(ErrorCode::kDeviceIoError);
    return status.st_size;
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        ThrowErrno(ErrorCode::kDeviceIoError);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Closes the descriptor and reports a failure of the last write-out. A replacing file goes
  // to disk first and then takes the place of its target.
  void Close() {
    if (mode_ == FileMode::kReplace && ::fsync(descriptor_) != 0) {
      ThrowErrno(ErrorCode::kDeviceIoError);
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 && errno != EINTR) ThrowErrno(ErrorCode::kDeviceIoError);
    if (mode_ != FileMode::kReplace) return;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
      ThrowErrno(ErrorCode::kDeviceIoError);
    }
    temporary_.clear();
    SyncFolder(target_.parent_path());
  }

 private:
  bool Fill() {
    for (;;) {
      const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ThrowErrno(ErrorCode::kDeviceIoError);
      position_ = 0;
      filled_ = static_cast<std::size_t>(got);
      return got > 0;
    }
  }

  // The rename itself reaches the disk only with its folder.
  static void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
  }

  int descriptor_;
  FileMode mode_;
  std::filesystem::path temporary_;  // a replacing file's own name until it is in place
  std::filesystem::path target_;
  std::array<char, 65536> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
};

Files::Files(const platform::Drives& drives) : drives_(drives) {}

Files::~Files() = default;

void Files::Open(int number, std::string_view name, FileMode mode) {
  if (number < 1 || number > 255) throw RuntimeError(ErrorCode::kBadFileNumber);
  if (open_.contains(number)) throw RuntimeError(ErrorCode::kFileAlreadyOpen);
  const std::filesystem::path path = ResolveDosPath(drives_, name);
  if (mode == FileMode::kReplace) {
    // The file a link names is the one replaced; one that may not be written stays.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::is_symlink(path, error)
                                             ? std::filesystem::weakly_canonical(path, error)
                                             : path;
    if (std::filesystem::is_directory(target, error)) {
      throw RuntimeError(ErrorCode::kPathFileAccessError);
    }
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
      ThrowErrno(ErrorCode::kPermissionDenied);
    }
    auto [descriptor, temporary] = CreateBeside(target);
    open_.emplace(number, std::make_unique<OpenFile>(descriptor, std::move(temporary), target));
    return;
  }
  const int descriptor = ::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    if (errno == ENOENT) throw RuntimeError(MissingError(path));
    ThrowErrno(ErrorCode::kDeviceIoError);
  }
  auto file = std::make_unique<OpenFile>(descriptor, mode);
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    throw RuntimeError(ErrorCode::kPathFileAccessError);
  }
  open_.emplace(number, std::move(file));
}

void Files::Close(int number) {
  const auto found = open_.find(number);
  if (found == open_.end()) return;
  auto file = std::move(found->second);
  open_.erase(found);
  file->Close();
}

void Files::CloseAll() {
  while (!open_.empty()) Close(open_.begin()->first);
}

OpenFile& Files::Get(int number) {
  const auto found = open_.find(number);
  if (found == open_.end()) throw RuntimeError(ErrorCode::kBadFileNumber);
  return *found->second;
}

OpenFile& Files::GetInput(int number) {
  OpenFile& file = Get(number);
  if (file.mode() != FileMode::kInput) throw RuntimeError(ErrorCode::kBadFileMode);
  return file;
}

OpenFile& Files::GetWritable(int number) {
  OpenFile& file = Get(number);
  if (file.mode() == FileMode::kInput) throw RuntimeError(ErrorCode::kBadFileMode);
  return file;
}

std::int64_t Files::Length(int number) {
  return Get(number).Length();
}

bool Files::AtEnd(int number) {
  return GetInput(number).AtEnd();
}

void Files::WriteIntegerLine(int number, std::int32_t value) {
  GetWritable(number).Write(NumberToText(value) + " \r\n");
}

void Files::WriteTextLine(int number, std::string_view text) {
  GetWritable(number).Write(std::string(text) + "\r\n");
}

std::int16_t Files::ReadInteger16(int number) {
  return ReadInteger16Item(GetInput(number));
}

std::int32_t Files::ReadInteger32(int number) {
  return ReadInteger32Item(GetInput(number));
}

std::string Files::ReadText(int number) {
  return ReadTextItem(GetInput(number));
}

}  // namespace kavelorn::runtime
