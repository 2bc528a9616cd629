/*
 * Lists the stored Joker numbers against one that the player types. The count is read first, since
 * a zero count skips the typing; after that the reader's end, not the count, stops the loop. Each
 * number is printed at the list cursor's place, compared and announced when it wins, and the
 * cursor tells when the page has to be turned.
 */
#include "check/JokerCheck.h"

#include <array>
#include <string_view>

#include "check/ListCursor.h"
#include "console/WaitForEnter.h"
#include "rowfile/RowFile.h"
#include "runtime/Cp437Text.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace kavelorn::check {
namespace {

using namespace runtime::literals;

constexpr int kBox = 116;        // red on light grey
constexpr int kBoxEdited = 113;  // blue on light grey
constexpr int kEntry = 31;       // white on blue
constexpr int kBoxColumn = 27;
constexpr int kFieldRow = 5;
constexpr int kFieldColumn = 36;
// Rows 4 to 14 hold 11 numbers a column; the columns start at 14, 33 and 52, so the counts stand
// at 27, 46 and 65.
constexpr ListLayout kListLayout = {4, 14, 14, 19, 3};
constexpr int kCountOffset = 13;  // the count column, from the Joker column
constexpr int kLowestWin = 2;

constexpr std::array<std::string_view, 6> kEntryBox = {
    "┌─────────────────────────┐"_cp437, "│ JOKER-NUMMER            │"_cp437,
    "├─────────────────────────┤"_cp437, "│ Rätt JOKER-nr är:       │"_cp437,
    "│ Nummer                  │"_cp437, "└─────────────────────────┘"_cp437,
};

}  // namespace

// With 1234567 correct, 9934567 gives 5, while 1234560 gives 0 because the last digit already
// differs.
int CountJokerMatches(const std::string& correct, const std::string& stored) {
  int matches = 0;
  for (std::size_t position = rowfile::kJokerLength; position >= 1; --position) {
    // The length tests must precede the indexing; a stored number of six characters stops at
    // position 7 with no matches.
    if (position > stored.size() || position > correct.size() ||
        stored[position - 1] != correct[position - 1]) {
      break;
    }
    ++matches;
  }
  return matches;
}

bool IsJokerWin(int matches) {
  return matches >= kLowestWin;
}

void JokerCheck::CheckJokerNumbers(rowfile::RowFileReader& reader) {
  if (reader.ReadJokerCount() == 0) return;
  const std::string correct = AskCorrectJoker();
  ShowNewPage();
  ListCursor cursor(kListLayout);
  for (int current_row = 1; !reader.AtEnd(); ++current_row) {
    const std::string stored = reader.ReadJokerNumber();
    text_screen_.PrintAt(stored, cursor.row(), cursor.column(), kEntry);
    int matches = 0;
    // An empty number is listed without a count; its matches stay 0, so it cannot win, but it
    // still uses up a row number.
    if (!stored.empty()) {
      matches = CountJokerMatches(correct, stored);
      text_screen_.PrintAt(runtime::NumberDigits(matches), cursor.row(),
                           cursor.column() + kCountOffset, kEntry);
    }
    if (IsJokerWin(matches)) announcement_.AnnounceWin(VictoryTune::kJoker, current_row);
    if (cursor.Advance()) {
      console::WaitForEnter(screen_io_);
      ShowNewPage();
    }
  }
}

std::string JokerCheck::AskCorrectJoker() {
  screen_io_.SetColours(0, 0, 0);
  screen_io_.Clear();
  for (std::size_t line = 0; line < kEntryBox.size(); ++line) {
    text_screen_.PrintAt(kEntryBox[line], static_cast<int>(line) + 1, kBoxColumn, kBox);
  }
  for (;;) {
    text_screen_.PrintAt(runtime::Space(8), kFieldRow, kFieldColumn, kBox);
    screen_io_.Locate(kFieldRow, kFieldColumn);
    screen_io_.ShowCursor(true);
    std::string field = runtime::Space(static_cast<int>(rowfile::kJokerLength));
    int length = 0;
    // EditField writes the ending key here, and a leftover 1 or 2 would resume the old field, so
    // it is reset each time round.
    int exit_code = 0;  // a fresh field
    field_editor_.EditField(field, length, exit_code, 1, 0, kBox, kBoxEdited, kFieldRow,
                            kFieldColumn);
    if (length >= static_cast<int>(rowfile::kJokerLength)) {
      // The cursor shows only where the player types.
      screen_io_.ShowCursor(false);
      return field;
    }
  }
}

void JokerCheck::ShowNewPage() {
  screen_io_.SetColours(0, 0, 0);
  screen_io_.Clear();
  screen_commands_.ShowJokerResultScreen();
}

}  // namespace kavelorn::check
