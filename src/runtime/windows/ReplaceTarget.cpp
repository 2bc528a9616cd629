/*
 * Judges from the file attributes alone whether a named path may be replaced, and returns the name
 * unchanged or throws.
 */
#include "runtime/ReplaceTarget.h"

#include <windows.h>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {

std::filesystem::path ResolveReplaceTarget(const std::filesystem::path& named) {
  const DWORD attributes = GetFileAttributesW(named.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return named;
  // A link or junction could lead anywhere; it is not followed.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    throw RuntimeError(ErrorCode::kPermissionDenied);
  }
  // Tested after the reparse point, since a junction carries the directory attribute too and would
  // get this error instead.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw RuntimeError(ErrorCode::kPathFileAccessError);
  if (attributes & FILE_ATTRIBUTE_READONLY) throw RuntimeError(ErrorCode::kPermissionDenied);
  return named;
}

}  // namespace kavelorn::runtime
