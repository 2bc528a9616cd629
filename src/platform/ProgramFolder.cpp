#include "platform/ProgramFolder.h"

namespace kavelorn::platform {

std::optional<std::filesystem::path> ProgramFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program.parent_path();
}

}  // namespace kavelorn::platform
