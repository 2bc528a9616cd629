// A temporary file's path that is removed with its owner (or, should the process die, by the
// emergency cleanup), unless it was kept.
#pragma once

#include <filesystem>
#include <utility>

#include "platform/EmergencyCleanup.h"

namespace kavelorn::runtime {

class PendingPath {
 public:
  explicit PendingPath(std::filesystem::path path) : path_(std::move(path)), removal_(path_) {}
  ~PendingPath() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  PendingPath(const PendingPath&) = delete;
  PendingPath& operator=(const PendingPath&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The file has another name now, or another owner: it stays.
  std::filesystem::path Keep() { return std::exchange(path_, {}); }

 private:
  std::filesystem::path path_;
  platform::emergency::RemovalOnDeath removal_;
};

}  // namespace kavelorn::runtime
