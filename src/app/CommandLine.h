// kavelorn's command line: what it asks for, decided before anything starts.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kavelorn::app {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse };
  Action action = Action::kRun;
  bool quiet = false;   // no sound at all, not even the terminal's bell
  std::string refused;  // the argument refused, for kRefuse
};

// The arguments after the program's name. --help (-h) and --version stand alone; --quiet (-q)
// goes with running the program. Anything else is refused.
[[nodiscard]] CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace kavelorn::app
