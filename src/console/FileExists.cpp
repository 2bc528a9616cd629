#include "console/FileExists.h"

#include <exception>
#include <filesystem>

#include "platform/Cp437.h"
#include "platform/Utf8Path.h"
#include "runtime/DosPath.h"

namespace kavelorn::console {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 64;

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != text.npos;
}

// One part of a DOS name (the name before the last point, or the extension after it) against
// the same part of a pattern: ? matches any character or the padding after the end, * matches
// the rest of the part.
// Letters match in either case on Windows, as names do there and did on the PC.
bool SameCharacter(char wanted, char got) {
#ifdef _WIN32
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return upper(wanted) == upper(got);
#else
  return wanted == got;
#endif
}

bool PartMatches(std::string_view pattern, std::string_view name) {
  std::size_t i = 0;
  for (; i < pattern.size(); ++i) {
    const char wanted = pattern[i];
    if (wanted == '*') return true;
    if (i >= name.size()) {
      if (wanted != '?') return false;
    } else if (wanted != '?' && !SameCharacter(wanted, name[i])) {
      return false;
    }
  }
  return i >= name.size();
}

std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  const auto point = name.rfind('.');
  if (point == name.npos) return {name, {}};
  return {name.substr(0, point), name.substr(point + 1)};
}

bool DosNameMatches(std::string_view pattern, std::string_view name) {
  const auto [pattern_base, pattern_extension] = SplitExtension(pattern);
  const auto [name_base, name_extension] = SplitExtension(name);
  return PartMatches(pattern_base, name_base) && PartMatches(pattern_extension, name_extension);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool AnyFileMatches(const fs::path& folder, std::string_view pattern) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // A name that code page 437 cannot spell is one the program could never have asked for.
    const auto name = platform::Utf8ToCp437(platform::Utf8Of(entry->path().filename()));
    if (name && DosNameMatches(pattern, *name) && IsFile(entry->path())) return true;
  }
  return false;
}

}  // namespace

int FileExists(const platform::Drives& drives, std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return 0;
  try {
    const auto last_separator = name.find_last_of("\\/:");
    const std::string_view folder_part =
        last_separator == name.npos ? std::string_view() : name.substr(0, last_separator + 1);
    const std::string_view leaf = name.substr(folder_part.size());
    if (leaf.empty() || HasWildcard(folder_part)) return 0;
    if (!HasWildcard(leaf)) return IsFile(runtime::ResolveDosPath(drives, name)) ? kFileFound : 0;
    const fs::path folder = folder_part.empty() ? drives.CurrentDirectory()
                                                : runtime::ResolveDosPath(drives, folder_part);
    return AnyFileMatches(folder, leaf) ? kFileFound : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace kavelorn::console
