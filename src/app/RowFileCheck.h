// Whether bytes may stand as the row file, before they replace one: text of the row file's
// shape, line by line (RowFile.h), that the program's own reader reads through as a check does,
// with as many rows and Joker numbers as its counts say. What the checks would show of the
// numbers (a wrong row) is theirs to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelorn::app {

// The lines of bytes that are a row file, or what is wrong with them.
struct RowFileLines {
  std::vector<std::string_view> lines;  // without their line ends
  std::optional<std::string> problem;   // the first wrong line, in words for the player
};

// No byte below 32 but CR and LF (and one Ctrl-Z at the very end, which is left out), every line
// ended by CR LF or LF, each line an item or items of what it holds, and no line missing or
// over.
[[nodiscard]] RowFileLines CheckRowFile(std::string_view bytes);

}  // namespace kavelorn::app
