// The system's time as a machine's clock gives it: the local time of day in hundredths, and a
// steady count from the machine's start that never jumps. Its sleep holds the thread; a machine
// waits through its presentation instead, which takes in what arrives meanwhile.
#pragma once

#include <chrono>

#include "platform/Machine.h"

namespace kavelorn::platform {

class SystemClock : public Clock {
 public:
  double SecondsSinceMidnight() override;
  Duration Now() override;
  void SleepUntil(Duration moment) override;

 private:
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace kavelorn::platform
