// The program: every subsystem and the shared state, built on one machine.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/CheckRun.h"
#include "check/JokerCheck.h"
#include "check/LottoCheck.h"
#include "check/WinAnnouncement.h"
#include "check/WinningNumbers.h"
#include "console/FieldEditor.h"
#include "console/ScreenBlocks.h"
#include "console/TextScreen.h"
#include "platform/Machine.h"
#include "rowfile/RowFileDialogue.h"
#include "runtime/Files.h"
#include "runtime/RuntimeError.h"
#include "runtime/ScreenIo.h"
#include "runtime/Sound.h"
#include "screens/ScreenCommands.h"

namespace kavelorn::app {

class Kavelorn {
 public:
  // The screen library is looked for in the current directory, then in library_folders.
  explicit Kavelorn(platform::Machine& machine,
                    std::vector<std::filesystem::path> library_folders = {});

  // Runs the program until it ends; the run-time error that ended it, if one did.
  std::optional<runtime::RuntimeError> Run();
  // The report of a run-time error, and the key that dismisses it.
  void ShowFatalReport(const runtime::RuntimeError& error);

 private:
  struct MenuChoice;
  static const MenuChoice kMenuChoices[];

  void StartUp();
  // The main menu, until the farewell.
  void RunMenu();
  // The next key that is a menu choice; any other is answered with two tones.
  const MenuChoice& ReadMenuChoice();
  // The menu's actions; each returns true when the program is to end.
  bool CreateRowFile();
  bool CheckOneDraw();
  bool CheckTwoDraws();
  bool RunCheck();
  bool ShowInformation();
  bool Farewell();

  platform::Machine& machine_;
  runtime::ScreenIo screen_io_;
  runtime::Sound sound_;
  console::TextScreen text_screen_;
  console::ScreenBlocks screen_blocks_;
  screens::ScreenCommands screen_commands_;
  runtime::Files files_;
  console::FieldEditor field_editor_;
  rowfile::RowFileDialogue row_file_dialogue_;
  check::WinningNumbersEntry winning_numbers_;
  check::WinAnnouncement announcement_;
  check::LottoCheck lotto_check_;
  check::JokerCheck joker_check_;
  CheckRun check_run_;
  // The number of draws of the next check run.
  int draw_count_ = 1;
};

}  // namespace kavelorn::app
