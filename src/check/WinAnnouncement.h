// The announcement of a win: its victory tune, then the congratulation under the list.
#pragma once

#include "check/VictoryTunes.h"
#include "console/TextScreen.h"
#include "runtime/Sound.h"
#include "runtime/StoredTexts.h"

namespace kavelorn::check {

class WinAnnouncement {
 public:
  WinAnnouncement(runtime::Sound& sound, console::TextScreen& text_screen)
      : sound_(sound), text_screen_(text_screen), tunes_(kVictoryTunes) {}

  // The win's tune, then "Grattis till vinsten i rad" and the number of the winning row on row
  // 20.
  void AnnounceWin(VictoryTune tune, int current_row);

 private:
  runtime::Sound& sound_;
  console::TextScreen& text_screen_;
  runtime::StoredTexts tunes_;
};

}  // namespace kavelorn::check
