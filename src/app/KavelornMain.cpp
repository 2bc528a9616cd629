// kavelorn: the program in this terminal, or in a window of its own.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineAnswer.h"
#include "app/Presentation.h"
#include "app/RunToTheEnd.h"
#include "platform/SilentSpeaker.h"
#include "platform/audio/SdlSpeaker.h"
#include "platform/posix/ProcessSignals.h"
#include "platform/sdl/QuietSoundLibrary.h"
#include "platform/terminal/TerminalMachine.h"
#include "platform/vga/VgaFont.h"
#include "platform/window/NoWindowMessage.h"
#include "platform/window/WindowMachine.h"

namespace {

using namespace kavelorn;

constexpr int kUsageError = 2;

// Printed on standard output for --help, and on standard error after the refused argument, so both
// answers tell the same thing.
constexpr const char* kUsage =
    "Användning: kavelorn [--quiet] [--terminal | --window | --desktop] | --help | --version\n"
    "\n"
    "KAVELORN rättar Lotto- och Jokerkuponger. Utan argument visas menyn:\n"
    "1 skapar radfilen LOTTONR.FIL, 2 och 3 rättar den mot en eller två dragningar,\n"
    "4 visar information och 5 avslutar. Programmet visas i terminalen när det startas\n"
    "från en (den behöver minst 80 x 25 tecken), annars i ett eget fönster.\n"
    "\n"
    "  -q, --quiet    inga ljud alls, inte heller terminalens klocka\n"
    "      --terminal i terminalen\n"
    "      --window   i ett fönster som visar PC:ns VGA-skärm (Alt+Enter: helskärm)\n"
    "      --desktop  som skrivbordet startar det: i fönstret, med radfilen i\n"
    "                 $XDG_DATA_HOME/kavelorn (normalt ~/.local/share/kavelorn)\n"
    "  -h, --help     visar den här texten\n"
    "      --version  visar programmets version\n";

// Builds the terminal machine and runs the program on it. The exit status is the program's own, or
// 1 when the machine throws TerminalError; the handler stands outside the machine's scope, so the
// terminal object is already destroyed when the message is written.
int RunInTerminal(const std::filesystem::path& folder, platform::posix::ProcessSignals& signals,
                  bool quiet) {
  try {
    platform::terminal::TerminalMachine terminal(
        platform::Drives::AllIn(folder), signals,
        [&](std::function<void()> ring_bell) -> std::unique_ptr<platform::Speaker> {
          // With quiet the ring_bell callback is dropped unused, which is how --quiet silences the
          // terminal's bell as well as the sound.
          if (quiet) return std::make_unique<platform::SilentSpeaker>();
          return std::make_unique<platform::audio::SdlSpeaker>(std::move(ring_bell));
        });
    // The terminal is handed over as a callback because only RunToExitStatus knows when a fatal
    // error has to be printed; Close must come before that text.
    return app::RunToExitStatus(terminal.machine(), [&] { terminal.Close(); });
  } catch (const platform::terminal::TerminalError& problem) {
    std::cerr << "kavelorn: " << problem.what() << '\n';
    return 1;
  }
}

// The window's counterpart of RunInTerminal. Its failures go through SayWhyThereIsNoWindow instead
// of straight to standard error, and both kinds give status 1.
int RunInWindow(const std::filesystem::path& folder, platform::posix::ProcessSignals& signals,
                bool quiet) {
  platform::sdl::QuietTheSoundLibrary();
  try {
    // LoadVgaFont is evaluated as an argument, so its FontError is thrown before the WindowMachine
    // constructor starts; that is why it has a handler of its own beside WindowError.
    platform::window::WindowMachine window(
        platform::Drives::AllIn(folder), signals, platform::vga::LoadVgaFont(),
        [&]() -> std::unique_ptr<platform::Speaker> {
          // Without a sound device the window stays silent: it has no bell of its own.
          if (quiet) return std::make_unique<platform::SilentSpeaker>();
          auto speaker = std::make_unique<platform::audio::SdlSpeaker>([] {});
          // SDL starts one part at a time: the video waits while the speaker's thread starts the
          // sound.
          static_cast<void>(speaker->audible());
          return speaker;
        });
    // Nothing has to be handed back before the error text is written, since the window does not
    // occupy the terminal's screen; hence the empty callback.
    return app::RunToExitStatus(window.machine(), [] {});
  } catch (const platform::vga::FontError& problem) {
    platform::window::SayWhyThereIsNoWindow(problem.what());
    return 1;
  } catch (const platform::window::WindowError& problem) {
    platform::window::SayWhyThereIsNoWindow(problem.what());
    return 1;
  }
}

// The folder the program works in: the current one, or from the desktop its data folder,
// made when it is not there yet.
std::optional<std::filesystem::path> WorkingFolder(bool desktop) {
  std::error_code error;
  if (!desktop) {
    auto here = std::filesystem::current_path(error);
    if (error) {
      std::cerr << "kavelorn: ingen aktuell katalog: " << error.message() << '\n';
      return std::nullopt;
    }
    return here;
  }
  // getenv gives null for a variable that is not set, and DataFolder takes null for either one. It
  // returns nothing only when neither holds an absolute path.
  const auto folder = app::DataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) {
    std::cerr << "kavelorn: varken XDG_DATA_HOME eller HOME är satt\n";
    return std::nullopt;
  }
  // Only the parents are made here, with the default permissions; the last folder is left to
  // mkdir, which can set its mode.
  std::filesystem::create_directories(folder->parent_path(), error);
  // Mode 0700 keeps a new folder to its owner, which create_directories has no way to ask for.
  // EEXIST is the normal result from the second start on, and the existing folder keeps the mode
  // it has.
  if (::mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST)
    error.assign(errno, std::generic_category());
  // EEXIST also comes back when a plain file has that name, so is_directory must still confirm
  // that there is a folder to work in.
  if (error || !std::filesystem::is_directory(*folder, error)) {
    std::cerr << "kavelorn: kan inte skapa " << folder->string() << ": " << error.message() << '\n';
    return std::nullopt;
  }
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program's name, is left out: "kavelorn --quiet" gives one argument.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::CommandLine command = app::ParseCommandLine(arguments);
  // Help, version and refusal return before WorkingFolder is called, so none of them creates the
  // data folder.
  switch (command.action) {
    case app::CommandLine::Action::kHelp:
      return app::AnswerCommandLine(kUsage);
    case app::CommandLine::Action::kVersion:
      return app::AnswerCommandLine("kavelorn " KAVELORN_VERSION "\n");
    case app::CommandLine::Action::kRefuse:
      std::cerr << "kavelorn: okänt argument " << command.refused << "\n\n" << kUsage;
      return kUsageError;
    case app::CommandLine::Action::kRun:
      break;
  }
  const auto folder = WorkingFolder(command.desktop);
  if (!folder) return 1;
  // The handlers stay until the screen is given back and every temporary file is gone.
  platform::posix::ProcessSignals signals;
  // The probe is passed as a function so that the video driver is left alone unless the answer
  // depends on it. Started from a shell without options, isatty is true and the terminal is chosen
  // without a probe; with input from elsewhere, the probe decides.
  const app::Presentation presentation =
      app::ChoosePresentation(command.shown, ::isatty(STDIN_FILENO) != 0, [] {
        return platform::window::ShowsAWindow(platform::window::ProbeVideoDriver(),
                                              std::getenv("SDL_VIDEODRIVER"));
      });
  if (presentation == app::Presentation::kWindow) {
    return RunInWindow(*folder, signals, command.quiet);
  }
  return RunInTerminal(*folder, signals, command.quiet);
}
