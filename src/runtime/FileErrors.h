// The run-time error of a failed file operation on a path.
#pragma once

#include <filesystem>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {

// A missing file is File not found, or Path not found when its folder is missing too.
ErrorCode MissingFileError(const std::filesystem::path& path);

// The error an operating-system error number stands for; Device I/O error when none matches.
[[noreturn]] void ThrowFileError(int error_number, const std::filesystem::path& path);

}  // namespace kavelorn::runtime
