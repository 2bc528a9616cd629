// A run of the whole program to its end, as every entry point makes it: a fatal error shown in
// its report, and the machine's halt (its input ended, its window or console closed, or a
// termination signal) caught wherever the program waited.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/Kavelorn.h"

namespace kavelorn::app {

struct RunEnd {
  std::optional<runtime::RuntimeError> failure;  // the run-time error whose report was shown
  std::optional<int> halt;  // the machine's halt (MachineHalt::signal), also during the report
};

[[nodiscard]] RunEnd RunToTheEnd(Kavelorn& program);

// How the run ended, in the words of the headless end snapshot.
[[nodiscard]] std::string_view HowItEnded(const RunEnd& end);

// Runs the program on machine to its end; the exit status: the halt's, else 1 after a fatal
// error, told on standard error once give_back has handed the screen back, else 0. The program
// is gone, and with it any temporary file, before the screen is given back.
[[nodiscard]] int RunToExitStatus(platform::Machine& machine,
                                  const std::function<void()>& give_back);

}  // namespace kavelorn::app
