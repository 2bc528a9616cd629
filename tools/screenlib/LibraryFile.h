// Library files as this tool writes them: the header, the directory of the screens in order,
// then each screen's cells in the same order, and nothing else.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenSource.h"

namespace kavelorn::screenlib {

// The header values the program does not use, kept so that a library unpacks and builds again
// to the same bytes.
struct LibraryHeader {
  std::uint8_t type = 0xFD;
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  friend bool operator==(const LibraryHeader&, const LibraryHeader&) = default;
};

struct LibraryContents {
  LibraryHeader header;
  std::vector<ScreenPicture> screens;
};

class LibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's bytes; a library too large for the program to load is a LibraryError.
std::string BuildLibrary(const LibraryContents& library);
// The screens of a file that BuildLibrary would write byte for byte; any other file is a
// LibraryError that says where it differs.
LibraryContents UnpackLibrary(std::string_view bytes);

}  // namespace kavelorn::screenlib
