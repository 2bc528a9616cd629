// How long the page lets a waiting program sleep, in the page's milliseconds.
#pragma once

#include <optional>

#include "platform/Machine.h"

namespace kavelorn::platform::browser {

// Without end until the page queues something.
inline constexpr double kWaitWithoutEnd = -1;

// The milliseconds from now to the moment to wake; a moment already gone is no wait at all,
// never one without end.
[[nodiscard]] double PageWaitMilliseconds(std::optional<Clock::Duration> wake, Clock::Duration now);

}  // namespace kavelorn::platform::browser
