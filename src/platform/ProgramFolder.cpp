/*
 * Finds the folder holding the running executable, by asking Windows for the module's file name or
 * by reading Linux's /proc/self/exe link.
 */
#include "platform/ProgramFolder.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace kavelorn::platform {

std::optional<std::filesystem::path> ProgramFolder() {
#ifdef _WIN32
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return std::nullopt;
    // A length equal to the buffer's size means the name was cut off, so the buffer doubles, 260
    // to 520, and asks again.
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
#else
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program.parent_path();
#endif
}

}  // namespace kavelorn::platform
