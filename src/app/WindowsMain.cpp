// kavelorn-console.exe: the program in this Windows console, for the command prompt; the
// window is kavelorn.exe.
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineAnswer.h"
#include "app/RunToTheEnd.h"
#include "platform/SilentSpeaker.h"
#include "platform/windows/ConsoleControl.h"
#include "platform/windows/ConsoleMachine.h"
#include "platform/windows/WaveOutSpeaker.h"

namespace {

using namespace kavelorn;

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Användning: kavelorn-console [--quiet] | --help | --version\n"
    "\n"
    "KAVELORN rättar Lotto- och Jokerkuponger i konsolfönstret. Utan argument visas menyn:\n"
    "1 skapar radfilen LOTTONR.FIL i den aktuella mappen, 2 och 3 rättar den mot en eller två\n"
    "dragningar, 4 visar information och 5 avslutar. Konsolen behöver minst 80 x 25 tecken.\n"
    "Programmet i ett eget fönster är kavelorn.exe.\n"
    "\n"
    "  -q, --quiet    inga ljud alls, inte heller konsolens klocka\n"
    "  -h, --help     visar den här texten\n"
    "      --version  visar programmets version\n";

}  // namespace

// Answers the command line, finds the current folder, then runs the program on the console. Status
// 2 means a refused command line; 1 means no current folder, no usable console or a fatal error.
int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::CommandLine command = app::ParseCommandLine(arguments);
  // The command line parser is shared with programs that can choose where to show themselves, so a
  // choice can parse without error and still has to be turned down here.
  const bool presentation_asked = command.shown != app::CommandLine::Shown::kWherever;
  switch (command.action) {
    case app::CommandLine::Action::kHelp:
      return app::AnswerCommandLine(kUsage);
    case app::CommandLine::Action::kVersion:
      return app::AnswerCommandLine("kavelorn-console " KAVELORN_VERSION "\n");
    case app::CommandLine::Action::kRefuse:
      std::cerr << "kavelorn-console: okänt argument " << command.refused << "\n\n" << kUsage;
      return kUsageError;
    case app::CommandLine::Action::kRun:
      // Tested under kRun alone, so help and version are still answered when a presentation was
      // also asked for.
      if (!presentation_asked) break;
      std::cerr << "kavelorn-console: visar bara konsolfönstret; fönstret är kavelorn.exe\n\n"
                << kUsage;
      return kUsageError;
  }
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  if (error) {
    std::cerr << "kavelorn-console: ingen aktuell mapp: " << error.message() << '\n';
    return 1;
  }
  // Declared before the console and outside the try block, so it outlives the machine that is
  // given a reference to it.
  platform::windows::ConsoleControl control(platform::windows::ConsoleControl::Ending::kUnwind);
  try {
    platform::windows::ConsoleMachine console(
        platform::Drives::AllIn(here), control,
        [&](std::function<void()> ring_bell) -> std::unique_ptr<platform::Speaker> {
          if (command.quiet) return std::make_unique<platform::SilentSpeaker>();
          return std::make_unique<platform::windows::WaveOutSpeaker>(std::move(ring_bell));
        });
    // After a fatal error the callback closes the console so that the message is written on the
    // restored screen; the status is kept while the rest is shut down.
    const int status = app::RunToExitStatus(console.machine(), [&] { console.Close(); });
    // Covers the endings in which the callback was not called. After a fatal error this is the
    // second call, so Close has to accept being repeated.
    console.Close();
    // Comes after Close, so the control is not told of the end while the console is still in use.
    // A ConsoleError skips both calls.
    control.Finished();
    return status;
  } catch (const platform::windows::ConsoleError& problem) {
    std::cerr << "kavelorn-console: " << problem.what() << '\n';
    return 1;
  }
}
