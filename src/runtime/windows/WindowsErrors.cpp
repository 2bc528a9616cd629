/*
 * Turns a Windows error code into an errno value by searching a fixed table from the top.
 */
#include "runtime/windows/WindowsErrors.h"

#include <windows.h>

#include <cerrno>

namespace kavelorn::runtime {
namespace {

struct WindowsError {
  DWORD error;
  int error_number;
};

// Several codes may share one number: a sharing violation and a denied access both become EACCES,
// and the caller can no longer tell them apart.
constexpr WindowsError kErrors[] = {
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},
    {ERROR_WRITE_PROTECT, EACCES},
    {ERROR_UNABLE_TO_REMOVE_REPLACED, EACCES},
    {ERROR_UNABLE_TO_MOVE_REPLACEMENT, EACCES},
    {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, EACCES},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_NOT_READY, ENXIO},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_INVALID_NAME, ENAMETOOLONG},
};

}  // namespace

int ErrnoOfWindowsError(unsigned long error) {
  for (const WindowsError& entry : kErrors) {
    if (entry.error == error) return entry.error_number;
  }
  // A code without a row, 0 included, becomes EIO, so the result is never 0.
  return EIO;
}

}  // namespace kavelorn::runtime
