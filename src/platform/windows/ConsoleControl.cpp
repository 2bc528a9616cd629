#include "platform/windows/ConsoleControl.h"

#include <atomic>

#include "platform/EmergencyCleanup.h"

namespace kavelorn::platform::windows {
namespace {

// The handler runs on a thread of its own that Windows starts, so the state it shares with the
// program is static, as a signal handler's is.
std::atomic<bool> g_end{false};
std::atomic<bool> g_ctrl_break{false};
std::atomic<ConsoleControl::Ending> g_ending{ConsoleControl::Ending::kImmediate};
HANDLE g_wake = nullptr;
HANDLE g_finished = nullptr;

// The exit status of an end from outside, as the POSIX build gives for SIGHUP and SIGINT.
constexpr UINT kClosedStatus = 128 + 1;
constexpr UINT kInterruptedStatus = 128 + 2;
// Windows waits about five seconds for a closing console's handler.
constexpr DWORD kUnwindMs = 4000;

BOOL WINAPI Handle(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
      // A key, as on the PC; it arrives as a key event too.
      return TRUE;
    case CTRL_BREAK_EVENT:
      if (g_ending == ConsoleControl::Ending::kImmediate) {
        emergency::CleanUp();
        ExitProcess(kInterruptedStatus);
      }
      g_ctrl_break = true;
      SetEvent(g_wake);
      return TRUE;
    default:  // closing, logging off, shutting down
      if (g_ending == ConsoleControl::Ending::kUnwind) {
        g_end = true;
        SetEvent(g_wake);
        if (WaitForSingleObject(g_finished, kUnwindMs) == WAIT_OBJECT_0) return TRUE;
      }
      emergency::CleanUp();
      ExitProcess(kClosedStatus);
  }
}

}  // namespace

ConsoleControl::ConsoleControl(Ending ending) {
  g_ending = ending;
  g_wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  g_finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(&Handle, TRUE);
}

ConsoleControl::~ConsoleControl() {
  Finished();
  SetConsoleCtrlHandler(&Handle, FALSE);
}

HANDLE ConsoleControl::wake_event() const {
  return g_wake;
}

PendingControl ConsoleControl::Take() {
  ResetEvent(g_wake);
  return {g_end.load(), g_ctrl_break.exchange(false)};
}

void ConsoleControl::Finished() {
  SetEvent(g_finished);
}

}  // namespace kavelorn::platform::windows
