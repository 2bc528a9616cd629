// kavelorn's command line: what it asks for, decided before anything starts.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kavelorn::app {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse };
  // Where the program shows itself: chosen by where it was started, or as asked.
  enum class Shown { kWherever, kTerminal, kWindow };
  Action action = Action::kRun;
  Shown shown = Shown::kWherever;
  bool quiet = false;    // no sound at all, not even the terminal's bell
  bool desktop = false;  // started from the desktop: in the window, in the program's data folder
  std::string refused;   // the argument refused, for kRefuse
};

// The arguments after the program's name. --help (-h) and --version stand alone; --quiet (-q),
// --window, --terminal and --desktop (a window in the data folder) go with running the program,
// one presentation at most. Anything else is refused.
[[nodiscard]] CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace kavelorn::app
