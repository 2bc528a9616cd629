// kavelorn: the program in this terminal.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Kavelorn.h"
#include "app/LibraryFolders.h"
#include "platform/ProgramFolder.h"
#include "platform/SilentSpeaker.h"
#include "platform/audio/SdlSpeaker.h"
#include "platform/posix/ProcessSignals.h"
#include "platform/terminal/TerminalMachine.h"

namespace {

using namespace kavelorn;

constexpr int kFatalErrorStatus = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Användning: kavelorn [--quiet] | --help | --version\n"
    "\n"
    "KAVELORN rättar Lotto- och Jokerkuponger i terminalen. Utan argument visas menyn:\n"
    "1 skapar radfilen LOTTONR.FIL, 2 och 3 rättar den mot en eller två dragningar,\n"
    "4 visar information och 5 avslutar. Terminalen behöver minst 80 x 25 tecken.\n"
    "\n"
    "  -q, --quiet    inga ljud alls, inte heller terminalens klocka\n"
    "  -h, --help     visar den här texten\n"
    "      --version  visar programmets version\n";

// Where the screen library is looked for after the current directory.
std::vector<std::filesystem::path> LibraryFolders() {
  const auto program_folder = platform::ProgramFolder();
  if (!program_folder) return {};
  return app::InstalledLibraryFolders(*program_folder);
}

// Prints an answer to the command line; its exit status, 1 when it could not be written.
int Answer(std::string_view text) {
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << "kavelorn: kunde inte skriva till standard ut: " << std::strerror(errno) << '\n';
  return 1;
}

// Runs the program to its end on the terminal; the exit status.
int RunProgram(platform::terminal::TerminalMachine& terminal) {
  std::optional<runtime::RuntimeError> failure;
  {
    app::Kavelorn program(terminal.machine(), LibraryFolders());
    try {
      failure = program.Run();
      if (failure) program.ShowFatalReport(*failure);
    } catch (const platform::MachineHalt& halt) {
      // The program is gone, and with it any temporary file, before the terminal is given back.
      return platform::posix::ProcessSignals::ExitStatus(halt.signal());
    }
  }
  if (!failure) return 0;
  terminal.Close();
  std::cerr << "kavelorn: " << failure->what() << '\n';
  return kFatalErrorStatus;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::CommandLine command = app::ParseCommandLine(arguments);
  switch (command.action) {
    case app::CommandLine::Action::kHelp:
      return Answer(kUsage);
    case app::CommandLine::Action::kVersion:
      return Answer("kavelorn " KAVELORN_VERSION "\n");
    case app::CommandLine::Action::kRefuse:
      std::cerr << "kavelorn: okänt argument " << command.refused << "\n\n" << kUsage;
      return kUsageError;
    case app::CommandLine::Action::kRun:
      break;
  }
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  if (error) {
    std::cerr << "kavelorn: ingen aktuell katalog: " << error.message() << '\n';
    return 1;
  }
  // The handlers stay until the terminal is given back and every temporary file is gone.
  platform::posix::ProcessSignals signals;
  try {
    platform::terminal::TerminalMachine terminal(
        platform::Drives::AllIn(here), signals,
        [&](std::function<void()> ring_bell) -> std::unique_ptr<platform::Speaker> {
          if (command.quiet) return std::make_unique<platform::SilentSpeaker>();
          return std::make_unique<platform::audio::SdlSpeaker>(std::move(ring_bell));
        });
    return RunProgram(terminal);
  } catch (const platform::terminal::TerminalError& problem) {
    std::cerr << "kavelorn: " << problem.what() << '\n';
    return 1;
  }
}
