/*
 * Compares each frame with the last one written and passes only changed ones to WriteSnapshot,
 * under a numbered heading.
 */
#include "platform/headless/FrameDump.h"

#include <string>

#include "platform/headless/Snapshot.h"

namespace kavelorn::platform::headless {

void FrameDump::Frame(const Screen& screen, Clock::Duration since_midnight) {
  const Cursor& cursor = screen.cursor;
  // Before the first frame last_cells_ is empty and equals no screen, so that frame is written
  // even when blank.
  if (last_cells_ == screen.cells && last_cursor_ == cursor) return;
  last_cells_ = screen.cells;
  last_cursor_ = cursor;
  // Counted after the comparison, so skipped frames leave no gaps.
  const std::string heading = "--- frame " + std::to_string(++frames_) +
                              " t=" + FormatSeconds(since_midnight, 2) + " cursor " +
                              std::to_string(cursor.row) + ' ' + std::to_string(cursor.column) +
                              (cursor.visible ? " shown" : " hidden");
  WriteSnapshot(out_, heading, screen, true);
}

void FrameDump::Snap(int number) {
  out_ << "--- snap " << number << '\n';
}

}  // namespace kavelorn::platform::headless
