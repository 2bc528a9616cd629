#include "check/WinAnnouncement.h"

#include "check/VictoryTunes.h"
#include "runtime/Numbers.h"

namespace kavelorn::check {

WinAnnouncement::WinAnnouncement(const screens::Services& services)
    : s_(services), tunes_(kVictoryTunes) {}

void WinAnnouncement::AnnounceWin(int tune, int current_row) {
  constexpr int kCongratulation = 31;  // white on blue
  PlayVictoryTune(tunes_, s_.sound, tune);
  s_.text_screen.PrintAt("Grattis till vinsten i rad " + runtime::NumberToText(current_row), 20, 23,
                         kCongratulation);
}

}  // namespace kavelorn::check
