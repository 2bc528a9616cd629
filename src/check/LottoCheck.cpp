/*
 * Checks one draw by turning its winning numbers into a table indexed by number and scoring each
 * row with lookups in it. The table is built only after the entry has been confirmed, since a
 * refused entry is typed again. Rows are read one by one as they are listed, and the list cursor
 * decides when a page is turned.
 */
#include "check/LottoCheck.h"

#include "check/ListCursor.h"
#include "console/WaitForEnter.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/Timer.h"

namespace kavelorn::check {
namespace {

constexpr int kEntry = 15;   // white on black
constexpr int kPrompt = 14;  // yellow on black
// Rows 4 to 15 hold 12 entries a column; the columns start at 4, 30 and 56.
constexpr ListLayout kListLayout = {4, 15, 4, 26, 3};
constexpr int kMainColumn = 10;  // from the list column's start
constexpr int kBonusColumn = 20;
constexpr int kRowNumberWidth = 5;
constexpr double kLastPageSeconds = 5;
constexpr std::size_t kMainNumbers = 7;
constexpr std::size_t kWinningNumbers = 11;

}  // namespace

WinningTable::WinningTable(const std::string& winning_numbers) {
  for (std::size_t j = 0; j < kWinningNumbers && j < winning_numbers.size(); ++j) {
    // The cast keeps the index within 0 to 255 even where char is signed.
    Matches& drawn = by_number_[static_cast<std::uint8_t>(winning_numbers[j])];
    ++(j < kMainNumbers ? drawn.main : drawn.bonus);
  }
}

Matches WinningTable::MatchesOf(const rowfile::LottoRow& row) const {
  Matches matches;
  for (const std::int16_t number : row) {
    // The row's numbers are 16-bit values from the file, so they are checked before they index the
    // table.
    if (number < 0 || number >= static_cast<int>(by_number_.size())) continue;
    matches.main += by_number_[number].main;
    matches.bonus += by_number_[number].bonus;
  }
  return matches;
}

// Four main numbers with no bonus number do not win, nor do three with all four bonus numbers.
bool IsLottoWin(const Matches& matches) {
  return (matches.main == 4 && matches.bonus >= 1) || matches.main > 4;
}

void LottoCheck::CheckDraw(rowfile::RowFileReader& reader) {
  std::int16_t rows = 0;
  do {
    // The count is read anew for each attempt at the entry; the loop below relies on the reader
    // then standing at the first row.
    rows = reader.ReadRowCount();
  } while (!entry_.AskWinningNumbers());
  ShowNewPage();
  ListCursor cursor(kListLayout);
  const WinningTable winning(entry_.WinningNumbers());
  for (int current_row = 1; current_row <= rows; ++current_row) {
    const Matches matches = winning.MatchesOf(reader.ReadLottoRow());
    std::string number = runtime::Space(kRowNumberWidth);
    runtime::JustifyRight(number, runtime::NumberToText(current_row));
    text_screen_.PrintAt(number, cursor.row(), cursor.column(), kEntry);
    text_screen_.PrintAt(runtime::NumberDigits(matches.main), cursor.row(),
                         cursor.column() + kMainColumn, kEntry);
    text_screen_.PrintAt(runtime::NumberDigits(matches.bonus), cursor.row(),
                         cursor.column() + kBonusColumn, kEntry);
    if (IsLottoWin(matches)) announcement_.AnnounceWin(VictoryTune::kLotto, current_row);
    if (cursor.Advance()) {
      text_screen_.PrintAt("Hit <ENTER>", 24, 35, kPrompt);
      console::WaitForEnter(screen_io_);
      ShowNewPage();
    }
  }
  // A page that is not full gets no wait for Enter, so this pause is what keeps the last one on
  // the display.
  runtime::Pause(clock_, kLastPageSeconds, runtime::PauseEnd::kAtLeast);
}

void LottoCheck::ShowNewPage() {
  screen_io_.SetColours(14, 1, 1);
  screen_io_.Clear();
  screen_commands_.ShowLottoResultScreen();
}

}  // namespace kavelorn::check
