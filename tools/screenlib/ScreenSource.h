// Screen sources: one screen of the library as a text file people can draw and diff. The
// format is described in README.md beside this file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavelorn::screenlib {

// One screen: its name (CP437, at most eight characters) and its cells (character in the low
// byte, attribute in the high byte), line 1 first, 80 cells a line.
struct ScreenPicture {
  std::string name;
  std::vector<std::uint16_t> cells;
  friend bool operator==(const ScreenPicture&, const ScreenPicture&) = default;
};

// A fault in a source file, with where it is: line and column count from 1; 0 for the file
// as a whole.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, int column, const std::string& message);
};

inline constexpr std::size_t kNameLength = 8;
inline constexpr std::size_t kLineCells = 80;
inline constexpr std::size_t kScreenCells = 2000;

ScreenPicture ParseScreenSource(std::string_view source, const std::string& file);
std::string WriteScreenSource(const ScreenPicture& screen);

}  // namespace kavelorn::screenlib
