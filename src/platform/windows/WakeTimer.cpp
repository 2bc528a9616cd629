/*
 * Turns the time left into something to wait on: Arm sets the timer and returns its handle, or
 * falls back to a timeout in milliseconds, and Disarm cancels it after the wait.
 */
#include "platform/windows/WakeTimer.h"

#include <algorithm>
#include <chrono>

namespace kavelorn::platform::windows {
namespace {

// Not in mingw-w64 10's headers.
constexpr DWORD kHighResolutionTimer = 0x2;

}  // namespace

WakeTimer::WakeTimer()
    : timer_(CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS)) {
  if (timer_ == nullptr) timer_ = CreateWaitableTimerW(nullptr, TRUE, nullptr);
}

WakeTimer::~WakeTimer() {
  if (timer_ != nullptr) CloseHandle(timer_);
}

WakeTimer::Wait WakeTimer::Arm(std::optional<Clock::Duration> left) {
  if (!left) return {};
  if (timer_ != nullptr) {
    // In units of 100 ns, negative for a time from now.
    LARGE_INTEGER due{};
    // A count of 1500 microseconds becomes -15000; a moment already past becomes 0, which fires at
    // once.
    due.QuadPart = -std::max<long long>(left->count() * 10, 0);
    if (SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) return {timer_, INFINITE};
  }
  // Rounded up, so 1500 microseconds wait 2 ms and the wait does not end early.
  return {std::nullopt, static_cast<DWORD>(std::max<long long>(
                            std::chrono::ceil<std::chrono::milliseconds>(*left).count(), 0))};
}

void WakeTimer::Disarm() {
  if (timer_ != nullptr) CancelWaitableTimer(timer_);
}

}  // namespace kavelorn::platform::windows
