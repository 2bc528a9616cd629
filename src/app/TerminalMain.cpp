// kavelorn: the program in this terminal.
#include <filesystem>
#include <iostream>
#include <vector>

#include "app/Kavelorn.h"
#include "platform/audio/SdlSpeaker.h"
#include "platform/terminal/TerminalMachine.h"

namespace {

using namespace kavelorn;

constexpr int kFatalErrorStatus = 1;
constexpr int kSignalStatusBase = 128;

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

}  // namespace

int main() {
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  if (error) {
    std::cerr << "kavelorn: ingen aktuell katalog: " << error.message() << '\n';
    return 1;
  }
  try {
    platform::terminal::TerminalMachine terminal(platform::Drives::AllIn(here), [] {
      return std::make_unique<platform::audio::SdlSpeaker>();
    });
    app::Kavelorn program(terminal.machine(), LibraryFolders());
    try {
      const auto failure = program.Run();
      if (!failure) return 0;
      program.ShowFatalReport(*failure);
      terminal.Close();
      std::cerr << "kavelorn: " << failure->what() << '\n';
      return kFatalErrorStatus;
    } catch (const platform::MachineHalt& halt) {
      terminal.Close();
      return kSignalStatusBase + halt.signal();
    }
  } catch (const platform::terminal::TerminalError& problem) {
    std::cerr << "kavelorn: " << problem.what() << '\n';
    return 1;
  }
}
