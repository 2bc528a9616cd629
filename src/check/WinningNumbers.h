// The entry of a draw's numbers on their form: seven main numbers and four bonus numbers, each
// 1 to 35 and none twice, then the question whether they are right.
#pragma once

#include <string>

#include "console/FieldEditor.h"
#include "console/ScreenBlocks.h"
#include "console/TextScreen.h"
#include "runtime/ScreenIo.h"
#include "runtime/Sound.h"
#include "screens/ScreenCommands.h"

namespace kavelorn::check {

class WinningNumbersEntry {
 public:
  WinningNumbersEntry(runtime::ScreenIo& screen_io, runtime::Sound& sound,
                      console::TextScreen& text_screen, console::FieldEditor& field_editor,
                      console::ScreenBlocks& screen_blocks,
                      screens::ScreenCommands& screen_commands)
      : screen_io_(screen_io),
        sound_(sound),
        text_screen_(text_screen),
        field_editor_(field_editor),
        screen_blocks_(screen_blocks),
        screen_commands_(screen_commands) {}

  // The form, the numbers and the question; true when the player answers J.
  [[nodiscard]] bool AskWinningNumbers();
  // One number a field, on the rows from first_row to last_row at column 48.
  void EnterWinningNumbers(int first_row, int last_row);
  // The numbers of the last entry as character codes, the main numbers first, in the order
  // typed.
  const std::string& WinningNumbers() const { return winning_numbers_; }

 private:
  runtime::ScreenIo& screen_io_;
  runtime::Sound& sound_;
  console::TextScreen& text_screen_;
  console::FieldEditor& field_editor_;
  console::ScreenBlocks& screen_blocks_;
  screens::ScreenCommands& screen_commands_;
  std::string winning_numbers_;
};

}  // namespace kavelorn::check
