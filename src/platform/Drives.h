// Where the DOS drives of the program are on this machine.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

namespace kavelorn::platform {

class Drives {
 public:
  // The current directory and the root of every drive A to F are one folder, so a row file
  // created on any drive is the one a check reads.
  static Drives AllIn(const std::filesystem::path& folder);

  const std::filesystem::path& CurrentDirectory() const { return current_; }
  // The root of a drive letter (either case), or nothing for a drive that does not exist.
  std::optional<std::filesystem::path> Root(char letter) const;
  void MapRoot(char letter, std::filesystem::path root);

 private:
  std::filesystem::path current_;
  std::array<std::optional<std::filesystem::path>, 26> roots_;
};

}  // namespace kavelorn::platform
