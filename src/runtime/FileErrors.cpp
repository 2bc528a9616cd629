/*
 * Turns operating-system error numbers into run-time errors, looking at the disk when ENOENT
 * leaves open whether the file or its folder is missing.
 */
#include "runtime/FileErrors.h"

#include <cerrno>

namespace kavelorn::runtime {

ErrorCode MissingFileError(const std::filesystem::path& path) {
  std::error_code error;
  // This overload does not throw; a look that fails counts as no folder.
  const bool folder_exists = std::filesystem::is_directory(path.parent_path(), error);
  return folder_exists ? ErrorCode::kFileNotFound : ErrorCode::kPathNotFound;
}

void ThrowFileError(int error_number, const std::filesystem::path& path) {
  if (error_number == ENOENT) throw RuntimeError(MissingFileError(path));
  throw RuntimeError(ErrorFromErrno(error_number, ErrorCode::kDeviceIoError));
}

}  // namespace kavelorn::runtime
