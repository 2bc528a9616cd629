// Run-time errors: each ends the program with the fatal report unless a caller handles it.
#pragma once

#include <exception>
#include <string_view>

namespace kavelorn::runtime {

enum class ErrorCode : int {
  kOutOfData = 4,
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEndOfFile = 62,
  kBadFileName = 64,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kDiskNotReady = 71,
  kPathNotFound = 76,
};

// The message the fatal report shows for an error.
std::string_view ErrorMessage(ErrorCode code);

class RuntimeError : public std::exception {
 public:
  explicit RuntimeError(ErrorCode code) : code_(code) {}
  ErrorCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }
  const char* what() const noexcept override;

 private:
  ErrorCode code_;
};

// The run-time error that matches an operating-system error number from a file operation.
ErrorCode ErrorFromErrno(int error_number, ErrorCode otherwise);

}  // namespace kavelorn::runtime
