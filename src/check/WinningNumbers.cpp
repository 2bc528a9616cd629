#include "check/WinningNumbers.h"

#include "runtime/Cp437Text.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "screens/Transitions.h"

namespace kavelorn::check {
namespace {

using namespace runtime::literals;

constexpr int kFieldColumn = 48;
constexpr int kFieldWidth = 2;
constexpr int kField = 116;        // red on light grey
constexpr int kFieldEdited = 113;  // blue on light grey
constexpr int kLowest = 1;
constexpr int kHighest = 35;

}  // namespace

bool WinningNumbersEntry::AskWinningNumbers() {
  s_.screen_commands.RunScreenCommand("DISPLAY KV4");
  screens::SlideInFromSides(s_.screen_blocks, s_.screen_commands.Buffer(), 0);
  EnterWinningNumbers(7, 17);
  s_.text_screen.PrintAt(" Är detta korrekt ?      "_cp437, 5, 28, 14);
  const char key = static_cast<char>(s_.screen_io.ReadKey().character);
  return key == 'J' || key == 'j';
}

void WinningNumbersEntry::EnterWinningNumbers(int first_row, int last_row) {
  winning_numbers_.clear();
  std::string used_numbers(kHighest, '0');
  for (int row = first_row; row <= last_row;) {
    std::string field = runtime::Space(kFieldWidth);
    int length = 0;
    int exit_code = 0;  // a fresh field
    s_.field_editor.EditField(field, length, exit_code, 1, 0, kField, kFieldEdited, row,
                              kFieldColumn);
    const double value = runtime::TextToNumber(field);
    if (value < kLowest || value > kHighest) {
      s_.sound.Bell();
      continue;
    }
    if (MarkNumberUsed(field, used_numbers) != 0) {
      s_.text_screen.ClearBlock(row, kFieldColumn, row, kFieldColumn + kFieldWidth - 1, kField);
      continue;
    }
    winning_numbers_.push_back(static_cast<char>(runtime::RoundToNearest(value)));
    ++row;
  }
}

int WinningNumbersEntry::MarkNumberUsed(const std::string& text, std::string& used_numbers) {
  const auto number =
      static_cast<std::size_t>(runtime::RoundToNearest(runtime::TextToNumber(text)));
  if (used_numbers[number - 1] == '1') return -1;
  used_numbers[number - 1] = '1';
  return 0;
}

}  // namespace kavelorn::check
