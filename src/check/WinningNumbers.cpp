/*
 * Takes a draw's numbers on a form and asks whether they are right. Each field is edited, then
 * judged against the numbers already taken, and only a taken number moves the entry to the next
 * row. The result therefore holds distinct numbers in row order.
 */
#include "check/WinningNumbers.h"

#include "check/DrawnNumberJudgement.h"
#include "runtime/Cp437Text.h"
#include "runtime/Text.h"
#include "screens/Transitions.h"

namespace kavelorn::check {
namespace {

using namespace runtime::literals;

constexpr int kFieldColumn = 48;
constexpr int kFieldWidth = 2;
constexpr int kField = 116;        // red on light grey
constexpr int kFieldEdited = 113;  // blue on light grey

}  // namespace

bool WinningNumbersEntry::AskWinningNumbers() {
  screen_commands_.RunScreenCommand("DISPLAY KV4");
  screens::SlideInFromSides(screen_blocks_, screen_commands_.Buffer(), 0);
  // Rows 7 to 13 take the seven main numbers and rows 14 to 17 the four bonus numbers.
  EnterWinningNumbers(7, 17);
  text_screen_.PrintAt(" Är detta korrekt ?      "_cp437, 5, 28, 14);
  const char key = static_cast<char>(screen_io_.ReadKey().character);
  return key == 'J' || key == 'j';
}

void WinningNumbersEntry::EnterWinningNumbers(int first_row, int last_row) {
  winning_numbers_.clear();
  TakenNumbers taken;
  // The loop has no step of its own: a refused field leaves row unchanged and is asked again.
  for (int row = first_row; row <= last_row;) {
    std::string field = runtime::Space(kFieldWidth);
    int length = 0;
    int exit_code = 0;  // a fresh field
    field_editor_.EditField(field, length, exit_code, 1, 0, kField, kFieldEdited, row,
                            kFieldColumn);
    const DrawnNumber drawn = JudgeDrawnNumber(field, taken);
    switch (drawn.verdict) {
      case DrawnNumberVerdict::kOutOfRange:
        sound_.Bell();
        break;
      case DrawnNumberVerdict::kTypedTwice:
        text_screen_.ClearBlock(row, kFieldColumn, row, kFieldColumn + kFieldWidth - 1, kField);
        break;
      case DrawnNumberVerdict::kTaken:
        taken.set(static_cast<std::size_t>(drawn.number - 1));
        // Each number becomes one character, 35 the character of code 35, so a position in the
        // string is the place in the order typed.
        winning_numbers_.push_back(static_cast<char>(drawn.number));
        ++row;
        break;
    }
  }
}

}  // namespace kavelorn::check
