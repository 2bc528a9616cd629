#include "check/JokerCheck.h"

#include <array>
#include <string_view>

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
constexpr int kFirstListRow = 4;
constexpr int kLastListRow = 14;
constexpr int kFirstJokerColumn = 14;
constexpr int kCountOffset = 13;  // the count column, from the Joker column
constexpr int kListColumnWidth = 19;
constexpr int kListColumns = 3;
constexpr int kLowestWin = 2;

constexpr std::array<std::string_view, 6> kEntryBox = {
    "┌─────────────────────────┐"_cp437, "│ JOKER-NUMMER            │"_cp437,
    "├─────────────────────────┤"_cp437, "│ Rätt JOKER-nr är:       │"_cp437,
    "│ Nummer                  │"_cp437, "└─────────────────────────┘"_cp437,
};

}  // namespace

int CountJokerMatches(const std::string& correct, const std::string& stored) {
  int matches = 0;
  for (std::size_t position = rowfile::kJokerLength; position >= 1; --position) {
    if (position > stored.size() || position > correct.size() ||
        stored[position - 1] != correct[position - 1]) {
      break;
    }
    ++matches;
  }
  return matches;
}

void JokerCheck::CheckJokerNumbers() {
  if (s_.files.ReadInteger32(rowfile::kRowFileNumber) == 0) return;
  const std::string correct = AskCorrectJoker();
  ShowNewPage();
  int list_row = kFirstListRow;
  int joker_column = kFirstJokerColumn;
  int page_column = 0;
  for (int current_row = 1; !s_.files.AtEnd(rowfile::kRowFileNumber); ++current_row) {
    const std::string stored = s_.files.ReadText(rowfile::kRowFileNumber);
    s_.text_screen.PrintAt(stored, list_row, joker_column, kEntry);
    int matches = 0;
    if (!stored.empty()) {
      matches = CountJokerMatches(correct, stored);
      s_.text_screen.PrintAt(runtime::NumberDigits(matches), list_row, joker_column + kCountOffset,
                             kEntry);
    }
    if (matches >= kLowestWin) announcement_.AnnounceWin(2, current_row);
    if (++list_row > kLastListRow) {
      list_row = kFirstListRow;
      joker_column += kListColumnWidth;
      ++page_column;
    }
    if (page_column == kListColumns) {
      joker_column = kFirstJokerColumn;
      page_column = 0;
      console::WaitForEnter(s_.screen_io);
      ShowNewPage();
    }
  }
}

std::string JokerCheck::AskCorrectJoker() {
  s_.screen_io.SetColours(0, 0, 0);
  s_.screen_io.Clear();
  for (std::size_t line = 0; line < kEntryBox.size(); ++line) {
    s_.text_screen.PrintAt(kEntryBox[line], static_cast<int>(line) + 1, kBoxColumn, kBox);
  }
  for (;;) {
    s_.text_screen.PrintAt(runtime::Space(8), kFieldRow, kFieldColumn, kBox);
    s_.screen_io.Locate(kFieldRow, kFieldColumn);
    s_.screen_io.ShowCursor(true);
    std::string field = runtime::Space(static_cast<int>(rowfile::kJokerLength));
    int length = 0;
    int exit_code = 0;  // a fresh field
    s_.field_editor.EditField(field, length, exit_code, 1, 0, kBox, kBoxEdited, kFieldRow,
                              kFieldColumn);
    if (length >= static_cast<int>(rowfile::kJokerLength)) {
      // The cursor shows only where the player types.
      s_.screen_io.ShowCursor(false);
      return field;
    }
  }
}

void JokerCheck::ShowNewPage() {
  s_.screen_io.SetColours(0, 0, 0);
  s_.screen_io.Clear();
  s_.screen_commands.ShowJokerResultScreen();
}

}  // namespace kavelorn::check
