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

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  for (const std::string_view argument : arguments) {
    if (argument == "--quiet" || argument == "-q") {
      command.quiet = true;
      continue;
    }
    for (const AloneArgument& alone : kAloneArguments) {
      if (arguments.size() == 1 && (argument == alone.long_name || argument == alone.short_name)) {
        command.action = alone.action;
      }
    }
    if (command.action == CommandLine::Action::kRun) {
      return {CommandLine::Action::kRefuse, false, std::string(argument)};
    }
  }
  return command;
}

}  // namespace kavelorn::app
