// The program: every subsystem and the shared state, built on one machine.
#pragma once

#include <optional>

#include "console/TextScreen.h"
#include "platform/Machine.h"
#include "runtime/Console.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::app {

class Kavelorn {
 public:
  explicit Kavelorn(platform::Machine& machine);

  // Runs the program until it ends; the run-time error that ended it, if one did.
  std::optional<runtime::RuntimeError> Run();
  // The report of a run-time error, and the key that dismisses it.
  void ShowFatalReport(const runtime::RuntimeError& error);

 private:
  void StartUp();

  platform::Machine& machine_;
  runtime::Console console_;
  console::TextScreen text_screen_;
};

}  // namespace kavelorn::app
