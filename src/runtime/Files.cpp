/*
 * Keeps the table of open files by number and does the reading and writing through it. Open
 * resolves the DOS name, opens a descriptor or starts a replacement, and enters an OpenFile in the
 * table once that has worked. Reads and writes then look the number up, check the mode and work on
 * that entry: writes go straight to the descriptor, while the item readers draw on a buffer that
 * Refill fills. Close takes the entry out, and for a replacing file also puts the new contents in
 * place.
 */
#include "runtime/Files.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Descriptor.h"
#include "runtime/DosPath.h"
#include "runtime/FileErrors.h"
#include "runtime/ItemReader.h"
#include "runtime/Numbers.h"
#include "runtime/OsFile.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void ThrowErrno(ErrorCode otherwise) {
  throw RuntimeError(ErrorFromErrno(errno, otherwise));
}

OsOpenMode OpenMode(FileMode mode) {
  return mode == FileMode::kOutput ? OsOpenMode::kWriteTruncate : OsOpenMode::kRead;
}

// The process's umask, read without changing it where the system tells it; Windows has none.
int CurrentUmask() {
#ifdef _WIN32
  return 0;
#else
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The value is octal: 0022 is read as 18.
    if (line.starts_with("Umask:"))
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  // umask can tell the old mask only by setting a new one. It is 0 until the next call puts it
  // back, and a file made by another thread just then would get wider rights.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<int>(mask);
#endif
}

}  // namespace

// One open file: its descriptor, and for input a read buffer the item reader takes bytes from.
// A replacing file writes to its new file.
class OpenFile : public ByteSource {
 public:
  OpenFile(Descriptor descriptor, FileMode mode, std::size_t buffer_bytes)
      : file_(std::move(descriptor)), mode_(mode), buffer_(buffer_bytes) {}
  // file_ stays without a descriptor here; descriptor() takes the replacement's instead.
  explicit OpenFile(std::unique_ptr<ReplacingFile> replacing)
      : mode_(FileMode::kReplace), replacing_(std::move(replacing)) {}

  FileMode mode() const { return mode_; }

  std::int64_t Length() const {
    OsFileFacts facts;
    if (!OsFacts(descriptor(), facts)) ThrowErrno(ErrorCode::kDeviceIoError);
    return facts.size;
  }

  void Write(std::string_view bytes) {
    if (const int error = WriteAll(descriptor(), bytes)) {
      throw RuntimeError(ErrorFromErrno(error, ErrorCode::kDeviceIoError));
    }
  }

  // Closes the file and reports a failure of the last write-out; a replacing file takes the
  // place of its target.
  void Close() {
    if (replacing_) return replacing_->Commit();
    if (const int error = file_.Close()) {
      throw RuntimeError(ErrorFromErrno(error, ErrorCode::kDeviceIoError));
    }
  }

 private:
  int descriptor() const { return replacing_ ? replacing_->descriptor() : file_.get(); }

  int Refill() override {
    for (;;) {
      const long long got = OsRead(descriptor(), buffer_.data(), buffer_.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ThrowErrno(ErrorCode::kDeviceIoError);
      if (got == 0) return kEnd;
      Offer(buffer_.data(), buffer_.data() + got);
      // Goes through an unsigned type, so that a CP437 byte such as 0x84 comes back as 132 and not
      // as a negative number.
      return static_cast<std::uint8_t>(buffer_[0]);
    }
  }

  Descriptor file_;
  FileMode mode_;
  std::unique_ptr<ReplacingFile> replacing_;
  std::vector<char> buffer_;
};

unsigned NewFileMode() {
  // With a umask of 022 this gives 0666 & ~022 = 0644.
  return static_cast<unsigned>(0666 & ~CurrentUmask());
}

Files::Files(const platform::Drives& drives, std::size_t read_buffer_bytes)
    : drives_(drives), read_buffer_bytes_(read_buffer_bytes), new_file_mode_(NewFileMode()) {}

Files::~Files() = default;

void Files::Open(int number, std::string_view name, FileMode mode) {
  if (number < 1 || number > 255) throw RuntimeError(ErrorCode::kBadFileNumber);
  if (open_.contains(number)) throw RuntimeError(ErrorCode::kFileAlreadyOpen);
  const std::filesystem::path path = ResolveDosPath(drives_, name);
  if (mode == FileMode::kReplace) {
    open_.emplace(
        number, std::make_unique<OpenFile>(std::make_unique<ReplacingFile>(path, new_file_mode_)));
    return;
  }
  Descriptor file(OsOpen(path, OpenMode(mode)));
  if (!file.valid()) {
    // A folder is refused as it is on Linux, where only writing to one fails; Windows refuses
    // to open one at all, before it could be looked at.
    const int error = errno;
    // errno has been copied by now, because the folder check may change it.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
      if (mode == FileMode::kInput) throw RuntimeError(ErrorCode::kPathFileAccessError);
      ThrowFileError(EISDIR, path);
    }
    ThrowFileError(error, path);
  }
  OsFileFacts facts;
  // Linux lets a folder be opened for reading, so it is caught here; the Descriptor closes it as
  // the error is thrown.
  if (OsFacts(file.get(), facts) && facts.directory) {
    throw RuntimeError(ErrorCode::kPathFileAccessError);
  }
  open_.emplace(number, std::make_unique<OpenFile>(std::move(file), mode, read_buffer_bytes_));
}

void Files::CheckReplacement(std::string_view name) const {
  runtime::CheckReplacement(ResolveDosPath(drives_, name));
}

void Files::Close(int number) {
  const auto found = open_.find(number);
  if (found == open_.end()) return;
  auto file = std::move(found->second);
  // Taken out of the table before it is closed, so the number is free again even when Close
  // throws.
  open_.erase(found);
  file->Close();
}

// Close removes the entry it is given, so begin() is another file on the next round and the loop
// ends.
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
  // Whatever is not open for input may be written, a replacing file included.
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
  // The number 5 becomes a blank, the digit, a blank and CR LF, the form of the row file's counts.
  GetWritable(number).Write(NumberToText(value) + " \r\n");
}

void Files::WriteTextLine(int number, std::string_view text) {
  GetWritable(number).Write(std::string(text) + "\r\n");
}

std::int16_t Files::ReadInteger16(int number) {
  return ReadInteger16Item(GetInput(number));
}

void Files::ReadIntegers16(int number, std::span<std::int16_t> values) {
  OpenFile& file = GetInput(number);
  // One item for each place, in order, so the seven places of a LottoRow take the next seven
  // items.
  for (std::int16_t& value : values) value = ReadInteger16Item(file);
}

std::int32_t Files::ReadInteger32(int number) {
  return ReadInteger32Item(GetInput(number));
}

std::string Files::ReadText(int number) {
  return ReadTextItem(GetInput(number));
}

}  // namespace kavelorn::runtime
