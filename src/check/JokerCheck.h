// The Joker check: the correct Joker number typed in a box, then every stored Joker number with
// the count of its digits that agree, counted from the last one, 33 numbers a page.
#pragma once

#include <string>

#include "check/WinAnnouncement.h"
#include "console/FieldEditor.h"
#include "console/TextScreen.h"
#include "rowfile/RowFileReader.h"
#include "runtime/ScreenIo.h"
#include "screens/ScreenCommands.h"

namespace kavelorn::check {

// Agreeing characters from position 7 down to the first that differs; a stored number shorter
// than a position differs there.
[[nodiscard]] int CountJokerMatches(const std::string& correct, const std::string& stored);
// Two or more agreeing digits.
[[nodiscard]] bool IsJokerWin(int matches);

class JokerCheck {
 public:
  JokerCheck(runtime::ScreenIo& screen_io, console::TextScreen& text_screen,
             console::FieldEditor& field_editor, screens::ScreenCommands& screen_commands,
             WinAnnouncement& announcement)
      : screen_io_(screen_io),
        text_screen_(text_screen),
        field_editor_(field_editor),
        screen_commands_(screen_commands),
        announcement_(announcement) {}

  // Reads on after the rows of the last draw: the Joker count, then the Joker numbers to the
  // file's end.
  void CheckJokerNumbers(rowfile::RowFileReader& reader);

 private:
  std::string AskCorrectJoker();
  void ShowNewPage();

  runtime::ScreenIo& screen_io_;
  console::TextScreen& text_screen_;
  console::FieldEditor& field_editor_;
  screens::ScreenCommands& screen_commands_;
  WinAnnouncement& announcement_;
};

}  // namespace kavelorn::check
