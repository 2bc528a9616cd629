// The check run of menu choices 2 and 3: the row file's test, one or two draws, the Joker
// check and the closing prompt.
#pragma once

#include "check/JokerCheck.h"
#include "check/LottoCheck.h"
#include "console/TextScreen.h"
#include "platform/Machine.h"
#include "rowfile/RowFileReader.h"
#include "runtime/Files.h"
#include "runtime/ScreenIo.h"

namespace kavelorn::app {

class CheckRun {
 public:
  CheckRun(runtime::ScreenIo& screen_io, console::TextScreen& text_screen, platform::Clock& clock,
           const platform::Drives& drives, runtime::Files& files, check::LottoCheck& lotto_check,
           check::JokerCheck& joker_check)
      : screen_io_(screen_io),
        text_screen_(text_screen),
        clock_(clock),
        drives_(drives),
        files_(files),
        reader_(files),
        lotto_check_(lotto_check),
        joker_check_(joker_check) {}

  // A whole check of the draws given; true when the player chose to end the program.
  [[nodiscard]] bool RunCheck(int draw_count);

 private:
  // The screen for an empty row file; the player's choice, 1 to 3.
  int ShowMissingFileScreen();

  runtime::ScreenIo& screen_io_;
  console::TextScreen& text_screen_;
  platform::Clock& clock_;
  const platform::Drives& drives_;
  runtime::Files& files_;
  rowfile::RowFileReader reader_;
  check::LottoCheck& lotto_check_;
  check::JokerCheck& joker_check_;
};

}  // namespace kavelorn::app
