// The check run of menu choices 2 and 3: the row file's test, one or two draws, the Joker
// check and the closing prompt.
#pragma once

#include "check/JokerCheck.h"
#include "check/LottoCheck.h"
#include "check/WinAnnouncement.h"
#include "check/WinningNumbers.h"
#include "screens/Services.h"

namespace kavelorn::app {

class CheckRun {
 public:
  explicit CheckRun(const screens::Services& services);

  // A whole check of the draws given; true when the player chose to end the program.
  bool RunCheck(int draw_count);

 private:
  // The screen for an empty row file; the player's choice, 1 to 3.
  int ShowMissingFileScreen();

  screens::Services s_;
  check::WinningNumbersEntry winning_numbers_;
  check::WinAnnouncement announcement_;
  check::LottoCheck lotto_check_;
  check::JokerCheck joker_check_;
};

}  // namespace kavelorn::app
