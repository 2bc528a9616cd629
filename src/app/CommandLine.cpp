/*
 * Turns the arguments into one decision by walking them once, left to right, and matching each
 * against two small tables. Settings that go with a run gather in one result, while an argument
 * that cannot be accepted ends the walk at once. The refusal is a fresh result, so anything
 * gathered before it is dropped.
 */
#include "app/CommandLine.h"

namespace kavelorn::app {
namespace {

// An argument that is all the command line says.
struct AloneArgument {
  std::string_view long_name;
  std::string_view short_name;
  CommandLine::Action action;
};
constexpr AloneArgument kAloneArguments[] = {
    {"--help", "-h", CommandLine::Action::kHelp},
    {"--version", "", CommandLine::Action::kVersion},
};

// The arguments that choose where the program shows itself.
struct ShownArgument {
  std::string_view name;
  CommandLine::Shown shown;
  bool desktop;
};
constexpr ShownArgument kShownArguments[] = {
    {"--terminal", CommandLine::Shown::kTerminal, false},
    {"--window", CommandLine::Shown::kWindow, false},
    {"--desktop", CommandLine::Shown::kWindow, true},
};

CommandLine Refused(std::string_view argument) {
  CommandLine refused;
  refused.action = CommandLine::Action::kRefuse;
  refused.refused = argument;
  return refused;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  bool presentation_chosen = false;
  for (const std::string_view argument : arguments) {
    if (argument == "--quiet" || argument == "-q") {
      command.quiet = true;
      continue;
    }
    bool known = false;
    for (const ShownArgument& shown : kShownArguments) {
      if (argument != shown.name) continue;
      // A second presentation is refused even when it repeats the first, as in --window --window.
      if (presentation_chosen) return Refused(argument);
      presentation_chosen = known = true;
      command.shown = shown.shown;
      command.desktop = shown.desktop;
    }
    if (known) continue;
    for (const AloneArgument& alone : kAloneArguments) {
      // With --quiet beside it, --help matches nothing here, the action stays kRun, and the test
      // below refuses it.
      if (arguments.size() == 1 && (argument == alone.long_name || argument == alone.short_name)) {
        command.action = alone.action;
      }
    }
    if (command.action == CommandLine::Action::kRun) return Refused(argument);
  }
  return command;
}

}  // namespace kavelorn::app
