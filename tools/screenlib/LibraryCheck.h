// The check of a library file: what the program makes of it, entry by entry.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kavelorn::screenlib {

struct CheckReport {
  std::vector<std::string> lines;     // the library and each entry
  std::vector<std::string> problems;  // what would stop the program
  std::vector<std::string> warnings;  // what shows wrong without stopping it
};

CheckReport CheckLibrary(const std::filesystem::path& file);

}  // namespace kavelorn::screenlib
