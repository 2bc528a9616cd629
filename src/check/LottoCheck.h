// The lotto check of one draw: the draw's numbers, then every row of the row file with its
// main and bonus matches, 36 rows a page, wins announced.
#pragma once

#include <array>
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

// A draw's numbers as a table by number, so that a row's matches take one look a number.
class WinningTable {
 public:
  // The numbers as character codes, the seven main numbers first, then the four bonus numbers.
  explicit WinningTable(const std::string& winning_numbers);
  // A number that stands twice in the row counts twice; one outside 1 to 35 never matches.
  [[nodiscard]] Matches MatchesOf(const rowfile::LottoRow& row) const;

 private:
  std::array<Matches, 256> by_number_{};  // how often each character code was drawn
};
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
