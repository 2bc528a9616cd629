/*
 * Turns a DOS name into a path on this machine by choosing a starting folder, the current
 * directory or a drive's root, and appending the name's parts one by one in UTF-8.
 */
#include "runtime/DosPath.h"

#include "platform/Cp437.h"
#include "platform/Utf8Path.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::filesystem::path ResolveDosPath(const platform::Drives& drives, std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    throw RuntimeError(ErrorCode::kBadFileName);
  }
  std::filesystem::path path = drives.CurrentDirectory();
  if (name.size() >= 2 && name[1] == ':' && IsLetter(name[0])) {
    const auto root = drives.Root(name[0]);
    if (!root) throw RuntimeError(ErrorCode::kPathNotFound);
    path = *root;
    name.remove_prefix(2);
  }
  while (!name.empty()) {
    // The last part has no separator after it, so npos is cut to the size. For \LOTTONR.FIL the
    // first pass finds end 0, adds nothing and skips the backslash; the second adds LOTTONR.FIL.
    const std::size_t end = std::min(name.find_first_of("\\/"), name.size());
    if (end > 0) path /= platform::PathFromUtf8(platform::Cp437ToUtf8(name.substr(0, end)));
    name.remove_prefix(end);
    while (!name.empty() && IsSeparator(name.front())) name.remove_prefix(1);
  }
  return path;
}

}  // namespace kavelorn::runtime
