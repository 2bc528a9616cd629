// The announcement of a win: its victory tune, then the congratulation under the list.
#pragma once

#include "runtime/StoredTexts.h"
#include "screens/Services.h"

namespace kavelorn::check {

class WinAnnouncement {
 public:
  explicit WinAnnouncement(const screens::Services& services);

  // Tune 1 (a lotto win) or tune 2 (any other value), then "Grattis till vinsten i rad" and
  // the number of the winning row on row 20.
  void AnnounceWin(int tune, int current_row);

 private:
  screens::Services s_;
  runtime::StoredTexts tunes_;
};

}  // namespace kavelorn::check
