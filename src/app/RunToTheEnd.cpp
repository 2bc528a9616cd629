/*
 * Turns the ways a run can end into one RunEnd, and that into words or an exit status.
 */
#include "app/RunToTheEnd.h"

#include <iostream>

#include "app/LibraryFolders.h"

namespace kavelorn::app {

RunEnd RunToTheEnd(Kavelorn& program) {
  RunEnd end;
  try {
    // Stored before the report is shown, so a halt during the report leaves both fields set.
    // HowItEnded then names the error, while RunToExitStatus returns the halt's status.
    end.failure = program.Run();
    if (end.failure) program.ShowFatalReport(*end.failure);
  } catch (const platform::MachineHalt& halt) {
    end.halt = halt.signal();
  }
  return end;
}

std::string_view HowItEnded(const RunEnd& end) {
  if (end.failure) return "fatal error";
  return end.halt ? "waiting for a key" : "program ended";
}

int RunToExitStatus(platform::Machine& machine, const std::function<void()>& give_back) {
  RunEnd end;
  {
    Kavelorn program(machine, RunningProgramLibraryFolders());
    end = RunToTheEnd(program);
  }
  if (end.halt) return platform::MachineHalt::ExitStatus(*end.halt);
  if (!end.failure) return 0;
  give_back();
  std::cerr << "kavelorn: " << end.failure->what() << '\n';
  return 1;
}

}  // namespace kavelorn::app
