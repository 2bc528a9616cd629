// The lotto check of one draw: the draw's numbers, then every row of the row file with its
// main and bonus matches, 36 rows a page, wins announced.
#pragma once

#include <string>

#include "check/WinAnnouncement.h"
#include "check/WinningNumbers.h"
#include "console/TextScreen.h"
#include "platform/Machine.h"
#include "rowfile/RowFileReader.h"
#include "runtime/ScreenIo.h"
#include "screens/ScreenCommands.h"

namespace kavelorn::check {

struct Matches {
  int main = 0;   // the row's numbers among the seven main numbers
  int bonus = 0;  // among the four bonus numbers
  friend bool operator==(const Matches&, const Matches&) = default;
};

// A number that stands twice in the row counts twice; one outside 1 to 35 never matches.
[[nodiscard]] Matches CountMatches(const std::string& winning_numbers,
                                   const rowfile::LottoRow& row);
// Four right and at least one bonus number, or five or more right.
[[nodiscard]] bool IsLottoWin(const Matches& matches);

class LottoCheck {
 public:
  LottoCheck(runtime::ScreenIo& screen_io, console::TextScreen& text_screen, platform::Clock& clock,
             screens::ScreenCommands& screen_commands, WinningNumbersEntry& entry,
             WinAnnouncement& announcement)
      : screen_io_(screen_io),
        text_screen_(text_screen),
        clock_(clock),
        screen_commands_(screen_commands),
        entry_(entry),
        announcement_(announcement) {}

  // Reads the row file from its start and leaves it after the last row.
  void CheckDraw(rowfile::RowFileReader& reader);

 private:
  void ShowNewPage();

  runtime::ScreenIo& screen_io_;
  console::TextScreen& text_screen_;
  platform::Clock& clock_;
  screens::ScreenCommands& screen_commands_;
  WinningNumbersEntry& entry_;
  WinAnnouncement& announcement_;
};

}  // namespace kavelorn::check
