// A folder of the fuzzing run's own, made once, for targets that read real files.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace kavelorn::fuzzing {

inline const std::filesystem::path& FuzzFolder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/kavelorn-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace kavelorn::fuzzing
