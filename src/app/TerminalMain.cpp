// kavelorn: the program in this terminal.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Kavelorn.h"
#include "platform/audio/SdlSpeaker.h"
#include "platform/posix/ProcessSignals.h"
#include "platform/terminal/TerminalMachine.h"

namespace {

using namespace kavelorn;

constexpr int kFatalErrorStatus = 1;

// Where the screen library is looked for after the current directory: beside the program, as in
// a build tree, then in the installed data folder.
std::vector<std::filesystem::path> LibraryFolders() {
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back(program.parent_path());
  folders.emplace_back(KAVELORN_DATA_DIR);
  return folders;
}

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Användning: kavelorn [--help | --version]\n"
    "\n"
    "KAVELORN rättar Lotto- och Jokerkuponger i terminalen. Utan argument visas menyn:\n"
    "1 skapar radfilen LOTTONR.FIL, 2 och 3 rättar den mot en eller två dragningar,\n"
    "4 visar information och 5 avslutar. Terminalen behöver minst 80 x 25 tecken.\n"
    "\n"
    "  --help     visar den här texten\n"
    "  --version  visar programmets version\n";

// Prints an answer to the command line; its exit status, 1 when it could not be written.
int Answer(std::string_view text) {
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << "kavelorn: kunde inte skriva till standard ut: " << std::strerror(errno) << '\n';
  return 1;
}

// What the command line asks for: nothing (the program), the help, the version, or a fault.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (argc == 1) return std::nullopt;
  const std::string_view argument = argv[1];
  if (argc == 2 && argument == "--help") return Answer(kUsage);
  if (argc == 2 && argument == "--version") return Answer("kavelorn " KAVELORN_VERSION "\n");
  std::cerr << "kavelorn: okänt argument " << argument << "\n\n" << kUsage;
  return kUsageError;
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
  if (const auto answered = AnswerCommandLine(argc, argv)) return *answered;
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  if (error) {
    std::cerr << "kavelorn: ingen aktuell katalog: " << error.message() << '\n';
    return 1;
  }
  // The handlers stay until the terminal is given back and every temporary file is gone.
  platform::posix::ProcessSignals signals;
  try {
    platform::terminal::TerminalMachine terminal(platform::Drives::AllIn(here), signals, [] {
      return std::make_unique<platform::audio::SdlSpeaker>();
    });
    return RunProgram(terminal);
  } catch (const platform::terminal::TerminalError& problem) {
    std::cerr << "kavelorn: " << problem.what() << '\n';
    return 1;
  }
}
