#include "app/CheckRun.h"

#include <array>
#include <string_view>

#include "console/FileExists.h"
#include "console/WaitForEnter.h"
#include "rowfile/RowFile.h"
#include "runtime/Cp437Text.h"
#include "runtime/Timer.h"

namespace kavelorn::app {
namespace {

using namespace runtime::literals;

constexpr int kText = 14;  // yellow on black
constexpr std::string_view kChoices = "123";
constexpr int kEndProgram = 3;
// The missing-file screen stays this long after its choice 3.
constexpr double kClosingSeconds = 5;

// The missing-file screen's lines: row and text.
struct ScreenLine {
  int row;
  std::string_view text;
};
constexpr std::array<ScreenLine, 4> kMissingFileScreen = {{
    {1, "Någon fil med namnet LOTTONR.FIL finns ej på drive "_cp437},
    {3, "Välj [1] Återgå och titta på manualen samt skapa filen."_cp437},
    {5, "     [2] Lägga en annan diskett i angiven drive och testa ånyo"_cp437},
    {7, "     [3] Avsluta programmet."_cp437},
}};

}  // namespace

bool CheckRun::RunCheck(int draw_count) {
  if (console::FileExists(drives_, rowfile::kRowFileName) != console::kFileFound) {
    text_screen_.PrintAt("Filen LOTTONR.FIL saknas ! Tryck på ENTER !"_cp437, 24, 15, kText);
    console::WaitForEnter(screen_io_);
    return false;
  }
  // The check only reads, so a file the player may not write is checked as well.
  if (reader_.Open() == 0) {
    if (ShowMissingFileScreen() != kEndProgram) return false;
    runtime::Pause(clock_, kClosingSeconds, runtime::PauseEnd::kAtLeast);
    return true;
  }
  for (int draw = 1; draw <= draw_count; ++draw) lotto_check_.CheckDraw(reader_);
  joker_check_.CheckJokerNumbers(reader_);
  text_screen_.PrintAt("Hit <ENTER> för återgång till MENY"_cp437, 24, 23, kText);
  console::WaitForEnter(screen_io_);
  files_.CloseAll();
  return false;
}

int CheckRun::ShowMissingFileScreen() {
  reader_.Close();
  screen_io_.Clear();
  for (const ScreenLine& line : kMissingFileScreen) {
    text_screen_.PrintAt(line.text, line.row, 1, kText);
  }
  return static_cast<int>(kChoices.find(screen_io_.ReadKeyAmong(kChoices))) + 1;
}

}  // namespace kavelorn::app
