/*
 * Plays the tune to its end before printing, so the congratulation appears after the sound, on row
 * 20 below both lists.
 */
#include "check/WinAnnouncement.h"

#include "runtime/Numbers.h"

namespace kavelorn::check {

void WinAnnouncement::AnnounceWin(VictoryTune tune, int current_row) {
  constexpr int kCongratulation = 31;  // white on blue
  PlayVictoryTune(tunes_, sound_, tune);
  text_screen_.PrintAt("Grattis till vinsten i rad " + runtime::NumberToText(current_row), 20, 23,
                       kCongratulation);
}

}  // namespace kavelorn::check
