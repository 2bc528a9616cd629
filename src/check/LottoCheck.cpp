#include "check/LottoCheck.h"

#include "console/WaitForEnter.h"
#include "rowfile/RowFile.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/Timer.h"

namespace kavelorn::check {
namespace {

constexpr int kEntry = 15;   // white on black
constexpr int kPrompt = 14;  // yellow on black
constexpr int kFirstListRow = 4;
constexpr int kLastListRow = 15;
constexpr int kFirstListColumn = 4;
constexpr int kListColumnWidth = 26;
constexpr int kListColumns = 3;
constexpr int kMainColumn = 10;  // from the list column's start
constexpr int kBonusColumn = 20;
constexpr double kLastPageSeconds = 5;
constexpr std::size_t kMainNumbers = 7;
constexpr std::size_t kWinningNumbers = 11;

bool IsWin(const Matches& matches) {
  return (matches.main == 4 && matches.bonus >= 1) || matches.main > 4;
}

}  // namespace

Matches CountMatches(const std::string& winning_numbers, const LottoRow& row) {
  Matches matches;
  for (const std::int16_t number : row) {
    for (std::size_t j = 0; j < kWinningNumbers && j < winning_numbers.size(); ++j) {
      if (number != static_cast<std::uint8_t>(winning_numbers[j])) continue;
      ++(j < kMainNumbers ? matches.main : matches.bonus);
    }
  }
  return matches;
}

void LottoCheck::CheckDraw() {
  std::int16_t rows = 0;
  do {
    s_.files.Close(rowfile::kRowFileNumber);
    s_.files.Open(rowfile::kRowFileNumber, rowfile::kRowFileName, runtime::FileMode::kInput);
    rows = s_.files.ReadInteger16(rowfile::kRowFileNumber);
  } while (!entry_.AskWinningNumbers());
  ShowNewPage();
  int list_row = kFirstListRow;
  int list_column = kFirstListColumn;
  int page_column = 0;
  for (int current_row = 1; current_row <= rows; ++current_row) {
    LottoRow row{};
    for (std::int16_t& number : row) number = s_.files.ReadInteger16(rowfile::kRowFileNumber);
    const Matches matches = CountMatches(entry_.WinningNumbers(), row);
    std::string number = runtime::Space(5);
    runtime::JustifyRight(number, runtime::NumberToText(current_row));
    s_.text_screen.PrintAt(number, list_row, list_column, kEntry);
    s_.text_screen.PrintAt(runtime::NumberDigits(matches.main), list_row, list_column + kMainColumn,
                           kEntry);
    s_.text_screen.PrintAt(runtime::NumberDigits(matches.bonus), list_row,
                           list_column + kBonusColumn, kEntry);
    if (IsWin(matches)) announcement_.AnnounceWin(1, current_row);
    if (++list_row > kLastListRow) {
      list_row = kFirstListRow;
      list_column += kListColumnWidth;
      ++page_column;
    }
    if (page_column == kListColumns) {
      page_column = 0;
      s_.text_screen.PrintAt("Hit <ENTER>", 24, 35, kPrompt);
      console::WaitForEnter(s_.screen_io);
      ShowNewPage();
      list_row = kFirstListRow;
      list_column = kFirstListColumn;
    }
  }
  runtime::Pause(s_.clock, kLastPageSeconds, runtime::PauseEnd::kAtLeast);
}

void LottoCheck::ShowNewPage() {
  s_.screen_io.SetColours(14, 1, 1);
  s_.screen_io.Clear();
  s_.screen_commands.ShowLottoResultScreen();
}

}  // namespace kavelorn::check
