// The lotto check of one draw: the draw's numbers, then every row of the row file with its
// main and bonus matches, 36 rows a page, wins announced.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "check/WinAnnouncement.h"
#include "check/WinningNumbers.h"
#include "screens/Services.h"

namespace kavelorn::check {

// A stored row: its seven numbers as read from the file.
using LottoRow = std::array<std::int16_t, 7>;

struct Matches {
  int main = 0;   // the row's numbers among the seven main numbers
  int bonus = 0;  // among the four bonus numbers
};

// A number that stands twice in the row counts twice; one outside 1 to 35 never matches.
Matches CountMatches(const std::string& winning_numbers, const LottoRow& row);

class LottoCheck {
 public:
  LottoCheck(const screens::Services& services, WinningNumbersEntry& entry,
             WinAnnouncement& announcement)
      : s_(services), entry_(entry), announcement_(announcement) {}

  // Reads the row file from its start on file 1 and leaves it after the last row.
  void CheckDraw();

 private:
  void ShowNewPage();

  screens::Services s_;
  WinningNumbersEntry& entry_;
  WinAnnouncement& announcement_;
};

}  // namespace kavelorn::check
