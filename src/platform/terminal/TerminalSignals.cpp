/*
 * Turns five signals into flags that a waiting loop collects. The constructor makes a non-blocking
 * pipe and installs one handler for them all; the handler sets a flag and writes a byte, which
 * ends a wait on the pipe's read end. Take then empties the pipe and hands the flags over.
 */
#include "platform/terminal/TerminalSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kavelorn::platform::terminal {
namespace {

constexpr int kHandled[5] = {SIGTERM, SIGHUP, SIGINT, SIGTSTP, SIGWINCH};

// A signal handler can reach nothing but static storage: this is the one place the program
// keeps any, and only the handlers and the one TerminalSignals instance touch it.
volatile std::sig_atomic_t g_terminate = 0;
volatile std::sig_atomic_t g_suspend = 0;
volatile std::sig_atomic_t g_resize = 0;
int g_wake_pipe[2] = {-1, -1};

void Note(int signal_number) {
  // The interrupted code may be about to read errno, and the write below can change it.
  const int saved_errno = errno;
  if (signal_number == SIGTSTP) {
    g_suspend = 1;
  } else if (signal_number == SIGWINCH) {
    g_resize = 1;
  } else if (g_terminate == 0) {
    // The first termination signal is kept: a SIGHUP after a SIGTERM does not replace it.
    g_terminate = signal_number;
  }
  const char byte = 0;
  [[maybe_unused]] const auto written = ::write(g_wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

}  // namespace

TerminalSignals::TerminalSignals() {
  if (::pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_wake_pipe[0] = g_wake_pipe[1] = -1;
  g_terminate = 0;
  g_suspend = 0;
  g_resize = 0;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int i = 0; i < 5; ++i) sigaction(kHandled[i], &action, &previous_[i]);
}

TerminalSignals::~TerminalSignals() {
  // The handlers go back first, so that a later signal does not write to a closed descriptor.
  for (int i = 0; i < 5; ++i) sigaction(kHandled[i], &previous_[i], nullptr);
  for (int& descriptor : g_wake_pipe) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
  }
}

int TerminalSignals::wake_descriptor() const {
  return g_wake_pipe[0];
}

PendingSignals TerminalSignals::Take() {
  char drained[64];
  while (::read(g_wake_pipe[0], drained, sizeof drained) > 0) {
  }
  // The termination signal is not cleared below, so later calls report it again.
  PendingSignals pending{g_terminate, g_suspend != 0, g_resize != 0};
  g_suspend = 0;
  g_resize = 0;
  return pending;
}

void TerminalSignals::StopProcess() {
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &ours);
  ::raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace kavelorn::platform::terminal
