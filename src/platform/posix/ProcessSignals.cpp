#include "platform/posix/ProcessSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <iterator>

#include "platform/EmergencyCleanup.h"
#include "platform/Machine.h"

namespace kavelorn::platform::posix {
namespace {

// A signal handler can reach nothing but static storage: these are the one place the program
// keeps any, and only the handlers and the one ProcessSignals instance touch them.
// The first termination signal: handlers may run in several threads at once.
std::atomic<int> g_terminate = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a handler may use it");
volatile std::sig_atomic_t g_suspend = 0;
volatile std::sig_atomic_t g_resume = 0;
volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_immediate = 0;
int g_wake_pipe[2] = {-1, -1};
timer_t g_watchdog{};
bool g_has_watchdog = false;

void Wake() {
  const char byte = 0;
  [[maybe_unused]] const auto written = ::write(g_wake_pipe[1], &byte, 1);
}

[[noreturn]] void EmergencyExit() {
  emergency::CleanUp();
  ::_exit(MachineHalt::ExitStatus(g_terminate));
}

void NoteTermination(int signal_number) {
  const int saved_errno = errno;
  int none = 0;
  if (g_terminate.compare_exchange_strong(none, signal_number)) {
    if (g_immediate != 0) EmergencyExit();
    if (g_has_watchdog) {
      itimerspec once{};
      once.it_value.tv_nsec = std::chrono::nanoseconds(ProcessSignals::kUnwindTime).count();
      timer_settime(g_watchdog, 0, &once, nullptr);
    }
    Wake();
  }
  errno = saved_errno;
}

void NoteOther(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGTSTP) g_suspend = 1;
  if (signal_number == SIGCONT) g_resume = 1;
  if (signal_number == SIGWINCH) g_resize = 1;
  Wake();
  errno = saved_errno;
}

// The unwinding took too long.
void Watchdog(int) {
  EmergencyExit();
}

void Fault(int signal_number);

// Every signal the program answers, and how.
struct Handling {
  int signal_number;
  void (*handler)(int);
};
const Handling kHandlings[] = {
    {SIGHUP, NoteTermination},
    {SIGINT, NoteTermination},
    {SIGQUIT, NoteTermination},
    {SIGTERM, NoteTermination},
    {SIGUSR1, NoteTermination},
    {SIGUSR2, NoteTermination},
    {SIGALRM, NoteTermination},
    {SIGVTALRM, NoteTermination},
    {SIGPROF, NoteTermination},
    {SIGXCPU, NoteTermination},
    {SIGPIPE, NoteTermination},
    {SIGTSTP, NoteOther},
    {SIGCONT, NoteOther},
    {SIGWINCH, NoteOther},
    {SIGSEGV, Fault},
    {SIGBUS, Fault},
    {SIGILL, Fault},
    {SIGFPE, Fault},
    {SIGABRT, Fault},
    {SIGXFSZ, SIG_IGN},
};
struct sigaction g_previous[std::size(kHandlings)];
struct sigaction g_previous_watchdog;
int g_watchdog_signal = 0;

void Fault(int signal_number) {
  emergency::CleanUp();
  // The handler that was there before (the default, or a sanitizer's report) ends the process.
  for (std::size_t i = 0; i < std::size(kHandlings); ++i) {
    if (kHandlings[i].signal_number == signal_number) {
      sigaction(signal_number, &g_previous[i], nullptr);
    }
  }
  ::raise(signal_number);
}

sigset_t HandledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const Handling& handling : kHandlings) {
    if (handling.handler != Fault) sigaddset(&set, handling.signal_number);
  }
  return set;
}

void Install(int signal_number, void (*handler)(int), struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  // One handler at a time: signals that arrive together are then noted in one order.
  action.sa_mask = HandledSet();
  action.sa_flags = 0;  // no SA_RESTART: a wait or a write in progress is interrupted
  sigaction(signal_number, &action, &previous);
}

}  // namespace

ProcessSignals::ProcessSignals(Termination termination) {
  if (::pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_wake_pipe[0] = g_wake_pipe[1] = -1;
  g_terminate.store(0);
  g_suspend = 0;
  g_resume = 0;
  g_resize = 0;
  g_immediate = termination == Termination::kImmediate ? 1 : 0;
  for (std::size_t i = 0; i < std::size(kHandlings); ++i) {
    Install(kHandlings[i].signal_number, kHandlings[i].handler, g_previous[i]);
  }
  g_watchdog_signal = SIGRTMIN;
  Install(g_watchdog_signal, Watchdog, g_previous_watchdog);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = g_watchdog_signal;
  g_has_watchdog = timer_create(CLOCK_MONOTONIC, &event, &g_watchdog) == 0;
}

ProcessSignals::~ProcessSignals() {
  // A signal that arrives while the process ends would otherwise find the default action, and
  // the process would end with another status than the first signal's.
  const sigset_t handled = HandledSet();
  pthread_sigmask(SIG_BLOCK, &handled, nullptr);
  if (g_has_watchdog) timer_delete(g_watchdog);
  g_has_watchdog = false;
  for (std::size_t i = 0; i < std::size(kHandlings); ++i) {
    sigaction(kHandlings[i].signal_number, &g_previous[i], nullptr);
  }
  sigaction(g_watchdog_signal, &g_previous_watchdog, nullptr);
  for (int& descriptor : g_wake_pipe) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
  }
}

int ProcessSignals::wake_descriptor() const {
  return g_wake_pipe[0];
}

PendingSignals ProcessSignals::Take() {
  char drained[64];
  while (::read(g_wake_pipe[0], drained, sizeof drained) > 0) {
  }
  PendingSignals pending{g_terminate.load(), g_suspend != 0, g_resume != 0, g_resize != 0};
  g_suspend = 0;
  g_resume = 0;
  g_resize = 0;
  return pending;
}

ProcessSignals::ThreadStartScope::ThreadStartScope() {
  const sigset_t handled = HandledSet();
  pthread_sigmask(SIG_BLOCK, &handled, &previous_mask_);
}

ProcessSignals::ThreadStartScope::~ThreadStartScope() {
  pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

void ProcessSignals::StopProcess() {
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &ours);
  ::raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace kavelorn::platform::posix
