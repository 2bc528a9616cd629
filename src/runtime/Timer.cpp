/*
 * Reads the clock as seconds since midnight and sleeps out pauses counted in whole hundredths,
 * reading the clock again after each sleep.
 */
#include "runtime/Timer.h"

#include <cmath>

namespace kavelorn::runtime {
namespace {

constexpr long long kHundredthsPerDay = 86400LL * 100;

long long Hundredths(double seconds) {
  return std::llround(seconds * 100.0);
}

}  // namespace

double Timer(platform::Clock& clock) {
  return clock.SecondsSinceMidnight();
}

void Pause(platform::Clock& clock, double seconds, PauseEnd end) {
  const long long start = Hundredths(Timer(clock));
  const long long wanted = Hundredths(seconds) + (end == PauseEnd::kMoreThan ? 1 : 0);
  for (;;) {
    long long passed = Hundredths(Timer(clock)) - start;
    // Past midnight the reading drops: from 8639990 to 10 gives -8639980, and a day added makes 20
    // hundredths.
    if (passed < 0) passed += kHundredthsPerDay;
    if (passed >= wanted) return;
    const auto left = std::chrono::milliseconds((wanted - passed) * 10);
    clock.SleepUntil(clock.Now() + left);
  }
}

}  // namespace kavelorn::runtime
