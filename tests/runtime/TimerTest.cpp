/*
 * Runs Pause and Timer on a VirtualClock, which is given its start as seconds after midnight while
 * Now() counts from zero.
 */
#include <gtest/gtest.h>

#include "runtime/Timer.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

using platform::headless::VirtualClock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// kMoreThan needs a reading strictly above the pause, and readings move in hundredths, so 3 s ends
// at 3.01.
TEST(Pause, EndsWhenTheTimeHasPassed) {
  const struct {
    seconds start;
    double pause;
    PauseEnd end;
    milliseconds lasted;
  } cases[] = {
      {seconds(43200), 3, PauseEnd::kMoreThan, milliseconds(3010)},
      {seconds(43200), 5, PauseEnd::kAtLeast, milliseconds(5000)},
      {seconds(86399), 3, PauseEnd::kMoreThan, milliseconds(3010)},  // across midnight
      {seconds(86398), 5, PauseEnd::kAtLeast, milliseconds(5000)},
  };
  for (const auto& c : cases) {
    VirtualClock clock(c.start);
    Pause(clock, c.pause, c.end);
    EXPECT_EQ(clock.Now(), c.lasted) << c.start.count();
  }
}

TEST(Timer, SecondsSinceMidnightInHundredths) {
  VirtualClock clock(seconds(100));
  // 1.239999 s is cut to 1.23, not rounded to 1.24, then added to 100.
  clock.SleepUntil(std::chrono::microseconds(1'239'999));
  EXPECT_DOUBLE_EQ(Timer(clock), 101.23);
}

}  // namespace
}  // namespace kavelorn::runtime
