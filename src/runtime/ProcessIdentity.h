// Which process this is, in a way that stays true across a reused process id: the machine's
// boot, the process id and the process's start time.
#pragma once

#include <optional>

#include "runtime/TemporaryNames.h"

namespace kavelorn::runtime {

// This process, as it names its temporary files.
TemporaryFileMaker ThisProcess();

// The boot id of the running system.
std::string CurrentBootId();

// When the process with this id started (clock ticks since the boot), or nothing when there is
// none.
std::optional<unsigned long long> ProcessStartTime(long long process_id);

}  // namespace kavelorn::runtime
