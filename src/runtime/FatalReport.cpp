#include "runtime/FatalReport.h"

#include "runtime/Timer.h"

namespace kavelorn::runtime {
namespace {

constexpr const char* kModule = "KAVELORN";
// Where a DOS program names the segment and offset of the failing statement. The address is
// fixed, so the same fault gives the same report on every run.
constexpr const char* kAddress = "0000:0000";
// Keeps a key pressed just as the error happened from dismissing the report unread.
constexpr double kPauseSeconds = 1.0;

}  // namespace

std::string FatalReportText(const RuntimeError& error) {
  return "\r\n" + std::string(ErrorMessage(error.code())) + " in " + "module " + kModule +
         " at address " + kAddress + "\r\n\r\n" + "Hit any key to return to system";
}

void ShowFatalReport(ScreenIo& screen_io, platform::Clock& clock, const RuntimeError& error) {
  screen_io.SetColours(7, 0, 0);
  screen_io.Clear();
  screen_io.ShowCursor(true);
  screen_io.Print(FatalReportText(error));
  Pause(clock, kPauseSeconds, PauseEnd::kAtLeast);
  while (screen_io.PollKey()) {
  }
  screen_io.ReadKey();
  screen_io.Print("\r\n");
}

}  // namespace kavelorn::runtime
