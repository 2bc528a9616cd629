#include "app/Kavelorn.h"

#include "runtime/Cp437Text.h"
#include "runtime/FatalReport.h"

namespace kavelorn::app {

using namespace runtime::literals;

Kavelorn::Kavelorn(platform::Machine& machine)
    : machine_(machine), console_(machine), text_screen_(machine.screen) {}

std::optional<runtime::RuntimeError> Kavelorn::Run() {
  try {
    StartUp();
    return std::nullopt;
  } catch (const runtime::RuntimeError& error) {
    return error;
  }
}

void Kavelorn::ShowFatalReport(const runtime::RuntimeError& error) {
  runtime::ShowFatalReport(console_, machine_.clock, error);
}

// Until the menu is built: a black screen with the program's name, and a key to end.
void Kavelorn::StartUp() {
  constexpr int kTitleColour = 0x1E;  // yellow on blue
  console_.SetColours(0, 0, 0);
  console_.Clear();
  console_.ShowCursor(false);
  text_screen_.PrintAt("╔════════════════════╗"_cp437, 11, 30, kTitleColour);
  text_screen_.PrintAt("║      KAVELORN      ║"_cp437, 12, 30, kTitleColour);
  text_screen_.PrintAt("╚════════════════════╝"_cp437, 13, 30, kTitleColour);
  text_screen_.PrintAt("Tryck på en tangent"_cp437, 15, 31, 14);
  console_.ReadKey();
}

}  // namespace kavelorn::app
