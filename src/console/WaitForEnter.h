// The wait for Enter of the check run and its result pages.
#pragma once

#include "runtime/ScreenIo.h"

namespace kavelorn::console {

// Takes keys until Enter (character 13) arrives, keys typed ahead included; every other key,
// one without a character too, is thrown away. Shows nothing.
void WaitForEnter(runtime::ScreenIo& screen_io);

}  // namespace kavelorn::console
