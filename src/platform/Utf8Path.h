// Paths to and from UTF-8 text, the same on every system: on Windows a path's narrow text is
// the ANSI code page's, not UTF-8, so a path is built from and read as UTF-8 explicitly.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kavelorn::platform {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace kavelorn::platform
