/*
 * Gives the local time of day, and the time since started_ by the steady clock, which setting the
 * system clock does not move.
 */
#include "platform/posix/SystemTime.h"

#include <ctime>

namespace kavelorn::platform::posix {

double SystemTime::SecondsSinceMidnight() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const long seconds = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  // 129,999,999 ns count as 12 hundredths.
  return static_cast<double>(seconds * 100 + now.tv_nsec / 10'000'000) / 100.0;
}

Clock::Duration SystemTime::Now() const {
  return std::chrono::duration_cast<Clock::Duration>(std::chrono::steady_clock::now() - started_);
}

}  // namespace kavelorn::platform::posix
