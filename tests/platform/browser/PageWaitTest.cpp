#include <gtest/gtest.h>

#include "platform/browser/PageWait.h"

namespace kavelorn::platform::browser {
namespace {

using std::chrono::microseconds;

TEST(PageWaitTest, AMomentGoneIsNoWaitNeverOneWithoutEnd) {
  const microseconds now(1'000'000);
  const struct {
    const char* what;
    std::optional<Clock::Duration> wake;
    double milliseconds;
  } cases[] = {
      {"no moment", std::nullopt, kWaitWithoutEnd},
      {"a slide's step ahead", now + microseconds(6500), 6.5},
      {"now", now, 0},
      // Drawing the frame before the wait can take longer than what was left of the step.
      {"a moment just gone", now - microseconds(899), 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(PageWaitMilliseconds(c.wake, now), c.milliseconds) << c.what;
  }
}

}  // namespace
}  // namespace kavelorn::platform::browser
