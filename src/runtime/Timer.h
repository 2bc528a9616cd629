// The clock as the program reads it: seconds since midnight, and pauses measured by it.
#pragma once

#include "platform/Machine.h"

namespace kavelorn::runtime {

// Seconds since midnight, with hundredths.
double Timer(platform::Clock& clock);

enum class PauseEnd {
  kAtLeast,   // ends once the time has passed
  kMoreThan,  // ends once more than the time has passed (the next hundredth)
};

// Waits, reading no keys, until the given seconds have passed since a clock reading taken at
// the start; a pause that spans midnight ends on time too.
void Pause(platform::Clock& clock, double seconds, PauseEnd end);

}  // namespace kavelorn::runtime
