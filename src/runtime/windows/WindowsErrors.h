// The C library's error numbers for Windows errors, as the run-time errors know them.
#pragma once

namespace kavelorn::runtime {

// The error number for a Windows error code (GetLastError); EIO when none matches.
int ErrnoOfWindowsError(unsigned long error);

}  // namespace kavelorn::runtime
