// The timer a wait sleeps on when it must end at a moment: a high-resolution waitable timer,
// armed for the time left, is one more handle to wait on. Where the system gives none, the
// wait's own timeout ends it in time, a millisecond late at most.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/Machine.h"

namespace kavelorn::platform::windows {

class WakeTimer {
 public:
  // How to wait: on the timer's handle as well, when it is armed, and for at most the timeout.
  struct Wait {
    std::optional<HANDLE> handle;
    DWORD timeout = INFINITE;
  };

  WakeTimer();
  ~WakeTimer();
  WakeTimer(const WakeTimer&) = delete;
  WakeTimer& operator=(const WakeTimer&) = delete;

  // Arms the timer for the time left (none: a wait without end).
  Wait Arm(std::optional<Clock::Duration> left);
  // After the wait: the timer, armed or not, wakes nothing later.
  void Disarm();

 private:
  HANDLE timer_ = nullptr;
};

}  // namespace kavelorn::platform::windows
