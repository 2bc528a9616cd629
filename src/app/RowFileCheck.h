// Whether a file may stand as the row file, before it replaces one: the program's own reader
// reads it through as a check does, the row count and its rows, then the Joker section to the
// file's end. What the checks would show of the numbers (a wrong row) is theirs to show.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kavelorn::app {

// What is wrong with LOTTONR.FIL in folder, in words for the player; nothing when a check
// reads it through.
[[nodiscard]] std::optional<std::string> RowFileProblem(const std::filesystem::path& folder);

}  // namespace kavelorn::app
