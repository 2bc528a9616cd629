// The console's control events. Ctrl+Break arrives here rather than as a key; closing the
// console, logging off and shutting down end the program: at once with the emergency cleanup
// (the headless driver), or by unwinding it (the console machine), for which the event waits
// until the program has finished, as Windows ends the process when the handler returns.
#pragma once

#include <windows.h>

namespace kavelorn::platform::windows {

struct PendingControl {
  bool end = false;         // the console is closing: end the program
  bool ctrl_break = false;  // Ctrl+Break was pressed
};

class ConsoleControl {
 public:
  enum class Ending { kImmediate, kUnwind };

  explicit ConsoleControl(Ending ending);
  ~ConsoleControl();
  ConsoleControl(const ConsoleControl&) = delete;
  ConsoleControl& operator=(const ConsoleControl&) = delete;

  // Signalled while an event waits to be taken.
  HANDLE wake_event() const;
  PendingControl Take();
  // The program has unwound: a closing console may go.
  void Finished();
};

}  // namespace kavelorn::platform::windows
