/*
 * Turns error codes into messages and operating-system error numbers into error codes, by
 * searching two constant tables from the front. Both searches have a fallback, so neither can
 * fail. RuntimeError carries just the code and looks its message up when asked.
 */
#include "runtime/RuntimeError.h"

#include <cerrno>
#include <utility>

namespace kavelorn::runtime {
namespace {

struct ErrorText {
  ErrorCode code;
  const char* message;
};

// Each message must stay a string literal: views and pointers to it are handed out and must
// outlive the error object.
constexpr ErrorText kMessages[] = {
    {ErrorCode::kOutOfData, "Out of DATA"},
    {ErrorCode::kIllegalFunctionCall, "Illegal function call"},
    {ErrorCode::kOverflow, "Overflow"},
    {ErrorCode::kOutOfMemory, "Out of memory"},
    {ErrorCode::kSubscriptOutOfRange, "Subscript out of range"},
    {ErrorCode::kBadFileNumber, "Bad file name or number"},
    {ErrorCode::kFileNotFound, "File not found"},
    {ErrorCode::kBadFileMode, "Bad file mode"},
    {ErrorCode::kFileAlreadyOpen, "File already open"},
    {ErrorCode::kDeviceIoError, "Device I/O error"},
    {ErrorCode::kDiskFull, "Disk full"},
    {ErrorCode::kInputPastEndOfFile, "Input past end of file"},
    {ErrorCode::kBadFileName, "Bad file name"},
    {ErrorCode::kPermissionDenied, "Permission denied"},
    {ErrorCode::kDiskNotReady, "Disk not ready"},
    {ErrorCode::kPathFileAccessError, "Path/File access error"},
    {ErrorCode::kPathNotFound, "Path not found"},
};

struct ErrnoError {
  int error_number;
  ErrorCode code;
};

// Several causes share one code, such as ENOSPC and EFBIG for a full disk. The guarded entries
// exist only where the platform defines the number. Zero has no entry, so it yields the caller's
// fallback.
constexpr ErrnoError kErrnoErrors[] = {
    {ENOENT, ErrorCode::kFileNotFound},      {ENOTDIR, ErrorCode::kPathNotFound},
    {EACCES, ErrorCode::kPermissionDenied},  {EPERM, ErrorCode::kPermissionDenied},
    {EROFS, ErrorCode::kPermissionDenied},   {EISDIR, ErrorCode::kPermissionDenied},
    {ENOSPC, ErrorCode::kDiskFull},
#ifdef EDQUOT
    {EDQUOT, ErrorCode::kDiskFull},
#endif
    {EFBIG, ErrorCode::kDiskFull},           {EIO, ErrorCode::kDeviceIoError},
    {ENXIO, ErrorCode::kDiskNotReady},       {ENODEV, ErrorCode::kDiskNotReady},
#ifdef ENOMEDIUM
    {ENOMEDIUM, ErrorCode::kDiskNotReady},
#endif
    {ENAMETOOLONG, ErrorCode::kBadFileName}, {ELOOP, ErrorCode::kPathNotFound},
    {ENOMEM, ErrorCode::kOutOfMemory},
};

}  // namespace

std::string_view ErrorMessage(ErrorCode code) {
  for (const auto& entry : kMessages) {
    if (entry.code == code) return entry.message;
  }
  // Reached by a code without a table entry, for instance one cast from a number.
  return "Unprintable error";
}

const char* RuntimeError::what() const noexcept {
  // The pointer is zero-terminated because the view covers a whole literal; a view of part of a
  // string would break this.
  return ErrorMessage(code_).data();
}

// The caller's fallback covers numbers outside the table: ENOSPC gives kDiskFull whatever
// otherwise is, while EBUSY gives otherwise.
ErrorCode ErrorFromErrno(int error_number, ErrorCode otherwise) {
  for (const auto& entry : kErrnoErrors) {
    if (entry.error_number == error_number) return entry.code;
  }
  return otherwise;
}

}  // namespace kavelorn::runtime
