// The folder the running program's file is in.
#pragma once

#include <filesystem>
#include <optional>

namespace kavelorn::platform {

// Nothing when the system does not tell.
std::optional<std::filesystem::path> ProgramFolder();

}  // namespace kavelorn::platform
