// A file that takes the place of another in one step. It is written under a temporary name
// beside the file it replaces and put in place when committed: until then the old file stays as
// it was, and a replacement that is never committed leaves nothing behind. The new file keeps the
// old one's mode and access control list (and owner and group, where the system lets the player
// give them), and the old contents stay beside it as the backup NAME.BAK unless none is kept.
#pragma once

#include <filesystem>
#include <optional>

#include "runtime/Descriptor.h"
#include "runtime/FilePlacement.h"
#include "runtime/PendingPath.h"
#include "runtime/TemporaryNames.h"

namespace kavelorn::runtime {

// Refuses, as the run-time error of its cause, a replacement of the file at named that could
// not be put in place (FilePlacement.h), before anything is written.
void CheckReplacement(const std::filesystem::path& named);

// Whether the replaced file's contents stay beside the new one as NAME.BAK.
enum class Backup { kKept, kNone };

class ReplacingFile {
 public:
  // Prepares to replace the file at named, or the file its links lead to (ReplaceTarget.h); a
  // file that is new gets new_file_mode. What CheckReplacement refuses is refused here. Stale
  // temporary files of earlier runs beside it, the player's own, are removed first.
  ReplacingFile(const std::filesystem::path& named, unsigned new_file_mode,
                Backup backup = Backup::kKept);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Where the new contents are written.
  int descriptor() const { return file_.get(); }
  // Writes the new file out and puts it in place; the file it replaces becomes the backup first,
  // so that the file exists at every moment.
  void Commit();

 private:
  std::filesystem::path target_;
  std::optional<std::filesystem::path> backup_;  // none when no backup is kept
  TemporaryFileMaker maker_;
  std::optional<PendingPath> temporary_;  // the new file's name until it is in place
  Descriptor file_;                       // closed before its name is removed
};

}  // namespace kavelorn::runtime
