// The creation of the row file: the drive, the number of rows, every row, the number of Joker
// numbers and every Joker number, each written to the file as it is confirmed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/FieldEditor.h"
#include "console/ScreenBlocks.h"
#include "console/TextScreen.h"
#include "runtime/Files.h"
#include "runtime/ScreenIo.h"
#include "runtime/Sound.h"
#include "screens/ScreenCommands.h"

namespace kavelorn::rowfile {

class RowFileWriter;

class RowFileDialogue {
 public:
  RowFileDialogue(runtime::ScreenIo& screen_io, runtime::Sound& sound, runtime::Files& files,
                  console::TextScreen& text_screen, console::FieldEditor& field_editor,
                  console::ScreenBlocks& screen_blocks, screens::ScreenCommands& screen_commands)
      : screen_io_(screen_io),
        sound_(sound),
        files_(files),
        text_screen_(text_screen),
        field_editor_(field_editor),
        screen_blocks_(screen_blocks),
        screen_commands_(screen_commands) {}

  // The whole dialogue, from the opening tune to the closed file.
  void CreateRowFile();

 private:
  char AskDrive();
  // A count typed into the 4-wide field at row 25 and the column given; a value too large for
  // the file is refused with three tones and asked again.
  std::int16_t AskCount(int column);
  void EnterLottoRows(RowFileWriter& writer, int count);
  void EnterJokerNumbers(RowFileWriter& writer, int count);
  // The question on row 25, over the whole row.
  void AskOnQuestionLine(std::string_view question);
  // The first lines of the rows' or the Joker numbers' screen.
  void ShowHeading(int count, std::string_view what, std::string_view form,
                   std::string_view example);
  // Whether the player confirms the entry shown: any key but N.
  bool Confirmed(int row);
  void ThreeTones();
  std::string Edit(int width, bool numeric_only, int normal_colour, int edit_colour, int row,
                   int column);

  runtime::ScreenIo& screen_io_;
  runtime::Sound& sound_;
  runtime::Files& files_;
  console::TextScreen& text_screen_;
  console::FieldEditor& field_editor_;
  console::ScreenBlocks& screen_blocks_;
  screens::ScreenCommands& screen_commands_;
};

}  // namespace kavelorn::rowfile
