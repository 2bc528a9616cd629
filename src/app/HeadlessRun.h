// A run of the whole program as the headless driver makes it: to its end, a fatal error shown
// in its report, and a script that runs out of keys ending the run where it waits.
#pragma once

#include <string_view>

#include "app/Kavelorn.h"

namespace kavelorn::app {

// Runs the program; how it ended, in the words of the headless end snapshot.
[[nodiscard]] std::string_view RunToTheEnd(Kavelorn& program);

}  // namespace kavelorn::app
