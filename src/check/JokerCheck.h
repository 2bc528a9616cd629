// The Joker check: the correct Joker number typed in a box, then every stored Joker number with
// the count of its digits that agree, counted from the last one, 33 numbers a page.
#pragma once

#include <string>

#include "check/WinAnnouncement.h"
#include "screens/Services.h"

namespace kavelorn::check {

// Agreeing characters from position 7 down to the first that differs; a stored number shorter
// than a position differs there.
int CountJokerMatches(const std::string& correct, const std::string& stored);

class JokerCheck {
 public:
  JokerCheck(const screens::Services& services, WinAnnouncement& announcement)
      : s_(services), announcement_(announcement) {}

  // Reads on in file 1 after the rows: the Joker count, then the Joker numbers to its end.
  void CheckJokerNumbers();

 private:
  std::string AskCorrectJoker();
  void ShowNewPage();

  screens::Services s_;
  WinAnnouncement& announcement_;
};

}  // namespace kavelorn::check
