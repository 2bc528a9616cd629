/*
 * Turns a wake moment into a wait: 2500 microseconds ahead gives 2.5, a past moment 0 rather than
 * a negative.
 */
#include "platform/browser/PageWait.h"

#include <algorithm>

namespace kavelorn::platform::browser {

double PageWaitMilliseconds(std::optional<Clock::Duration> wake, Clock::Duration now) {
  if (!wake) return kWaitWithoutEnd;
  return static_cast<double>(std::max(*wake - now, Clock::Duration::zero()).count()) / 1000.0;
}

}  // namespace kavelorn::platform::browser
