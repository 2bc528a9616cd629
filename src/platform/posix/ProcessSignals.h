// The signals that reach the program, answered alike by every presentation on this system:
// - terminating ones (HUP INT QUIT TERM USR1 USR2 ALRM VTALRM PROF XCPU PIPE) are noted for the
//   program's next wait, which unwinds it; should the unwinding not end the process in time
//   (its output blocked, say), the emergency cleanup runs and the process exits. Later
//   ones change nothing; the exit status is 128 + the first.
// - suspension (TSTP), continuation (CONT) and resizing (WINCH) are noted for the next wait.
// - faults (SEGV BUS ILL FPE ABRT) run the emergency cleanup, then end the process as the
//   signal would have.
// - SIGXFSZ is ignored: a write past the file-size limit then fails as a full disk would.
// The handlers only note the signal and wake the wait through a pipe.
#pragma once

#include <chrono>
#include <csignal>

namespace kavelorn::platform::posix {

struct PendingSignals {
  int terminate = 0;  // the first termination signal that arrived, or 0
  bool suspend = false;
  bool resume = false;  // the process was continued after a stop
  bool resize = false;
};

class ProcessSignals {
 public:
  // How a terminating signal ends the process.
  enum class Termination {
    kUnwind,     // the next wait unwinds the program; the watchdog ends what does not end
    kImmediate,  // the emergency cleanup and the exit, at once: for a program that never waits
  };
  // Well inside a second, so that the process is gone within one.
  static constexpr auto kUnwindTime = std::chrono::milliseconds(800);
  static_assert(kUnwindTime < std::chrono::seconds(1));

  // Installs the handlers; only one instance may exist at a time.
  explicit ProcessSignals(Termination termination = Termination::kUnwind);
  // Puts the previous handlers back. The noted signals stay blocked in this thread: one that
  // arrives as the process ends changes nothing.
  ~ProcessSignals();
  ProcessSignals(const ProcessSignals&) = delete;
  ProcessSignals& operator=(const ProcessSignals&) = delete;

  // Becomes readable when a signal has arrived.
  int wake_descriptor() const;
  // The signals that arrived since the last call; a termination, once noted, stays.
  PendingSignals Take();
  // Stops the process as the default action of SIGTSTP would, until SIGCONT.
  void StopProcess();

  // Threads started while an object of this lives (an audio library's) never take the noted
  // signals, so they interrupt the program's own waits and writes.
  class ThreadStartScope {
   public:
    ThreadStartScope();
    ~ThreadStartScope();
    ThreadStartScope(const ThreadStartScope&) = delete;
    ThreadStartScope& operator=(const ThreadStartScope&) = delete;

   private:
    sigset_t previous_mask_;
  };
};

}  // namespace kavelorn::platform::posix
