// The program's files, by number: sequential input and output, and random access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Drives.h"

namespace kavelorn::runtime {

enum class FileMode {
  kInput,   // sequential reading of items
  kOutput,  // creates the file or empties it, then writes lines
  // Writes lines to a new file beside the named one, under a temporary name. Closing puts it in
  // place of the named file in one step, the old file kept as NAME.BAK; a file that is never
  // closed is removed, so the named file stays as it was when the writing ends early
  // (ReplacingFile.h).
  kReplace,
};

class OpenFile;

// What a new file's permissions are: read and write for all, less the process's umask.
[[nodiscard]] unsigned NewFileMode();

class Files {
 public:
  static constexpr std::size_t kReadBufferBytes = 65536;

  // Files are read through a buffer of read_buffer_bytes.
  explicit Files(const platform::Drives& drives, std::size_t read_buffer_bytes = kReadBufferBytes);
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // Numbers 1 to 255. A number in use is File already open; a missing file to read is File
  // not found; other failures are the matching run-time error.
  void Open(int number, std::string_view name, FileMode mode);
  // Refuses, as the run-time error of its cause, a replacement of the file named that could not
  // be put in place when it is closed (ReplacingFile.h), before anything is written.
  void CheckReplacement(std::string_view name) const;
  // A replacing file is put in place here.
  void Close(int number);
  void CloseAll();

  std::int64_t Length(int number);
  // Whether a file open for input has nothing left to read.
  bool AtEnd(int number);

  // An integer line (a blank or "-", the digits, one blank) or a text line, each ended by
  // CR LF, written out before the call returns.
  void WriteIntegerLine(int number, std::int32_t value);
  void WriteTextLine(int number, std::string_view text);

  std::int16_t ReadInteger16(int number);
  // Integer items, one into each value, in order, as one statement reads several.
  void ReadIntegers16(int number, std::span<std::int16_t> values);
  std::int32_t ReadInteger32(int number);
  std::string ReadText(int number);

 private:
  OpenFile& Get(int number);
  OpenFile& GetInput(int number);
  OpenFile& GetWritable(int number);

  const platform::Drives& drives_;
  std::size_t read_buffer_bytes_;
  unsigned new_file_mode_;  // NewFileMode() at the start
  std::map<int, std::unique_ptr<OpenFile>> open_;
};

}  // namespace kavelorn::runtime
