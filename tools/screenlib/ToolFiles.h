// The files the tool reads and writes.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kavelorn::screenlib {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// All the bytes of the file at path; a FileError naming it when it cannot be read.
std::string ReadToolFile(const std::filesystem::path& path);

// Puts the bytes in place of the file at path in one step, as the program replaces its row file:
// written under a temporary name of its own beside it, so that a failed run leaves nothing
// behind and no link planted there is written through. No backup is kept. A FileError names the
// file and the cause when it cannot be.
void WriteToolFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kavelorn::screenlib
