// A file the player uploads as the row file: checked (RowFileCheck.h), and when it is a row file
// put in place of the current folder's row file as a completed dialogue puts its file, the old
// one kept as the backup.
#pragma once

#include <string>
#include <string_view>

#include "platform/Drives.h"

namespace kavelorn::app {

// What became of an upload, in words for the player.
struct UploadAnswer {
  std::string message;
  bool taken = false;
};

// Takes bytes as LOTTONR.FIL in the drives' current directory, stored with CR LF line ends, when
// they are a row file; otherwise the row file stays as it was.
[[nodiscard]] UploadAnswer TakeUploadedRowFile(const platform::Drives& drives,
                                               std::string_view bytes);

}  // namespace kavelorn::app
