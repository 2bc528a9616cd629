/*
 * Reads local time of day from the wall clock, while Now and SleepUntil share the steady clock's
 * started_, so a moment reckoned from Now can be slept to directly.
 */
#include "platform/SystemClock.h"

#include <ctime>
#include <thread>

namespace kavelorn::platform {

double SystemClock::SecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds_now = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds_now);
#else
  localtime_r(&seconds_now, &local);
#endif
  const auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(
                              now - std::chrono::system_clock::from_time_t(seconds_now))
                              .count() /
                          10;
  // Whole hundredths are added before the division: 12:34:56.789 gives 45296 seconds and 78
  // hundredths, so 45296.78.
  const long seconds = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  return static_cast<double>(seconds * 100 + hundredths) / 100.0;
}

Clock::Duration SystemClock::Now() {
  return std::chrono::duration_cast<Clock::Duration>(std::chrono::steady_clock::now() - started_);
}

void SystemClock::SleepUntil(Duration moment) {
  std::this_thread::sleep_until(started_ + moment);
}

}  // namespace kavelorn::platform
