// The signals a full-screen program must answer: termination (TERM, HUP, INT), suspension
// (TSTP) and resizing (WINCH). The handlers only note the signal and wake the wait through a
// pipe; the program acts on it in its next wait.
#pragma once

#include <csignal>

namespace kavelorn::platform::terminal {

struct PendingSignals {
  int terminate = 0;  // the termination signal that arrived, or 0
  bool suspend = false;
  bool resize = false;
};

class TerminalSignals {
 public:
  // Installs the handlers; only one instance may exist at a time.
  TerminalSignals();
  // Puts the previous handlers back.
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Becomes readable when a signal has arrived.
  int wake_descriptor() const;
  // The signals that arrived since the last call.
  PendingSignals Take();
  // Stops the process as the default action of SIGTSTP would, until SIGCONT.
  void StopProcess();

 private:
  struct sigaction previous_[5];
};

}  // namespace kavelorn::platform::terminal
