// The report that ends the program after a run-time error.
#pragma once

#include <string>

#include "runtime/RuntimeError.h"
#include "runtime/ScreenIo.h"

namespace kavelorn::runtime {

// The report's text, as the run-time prints it at the print cursor.
std::string FatalReportText(const RuntimeError& error);

// Prints the report on a cleared screen in readable colours, pauses, throws away the keys typed
// ahead, waits for one key and ends the line.
void ShowFatalReport(ScreenIo& screen_io, platform::Clock& clock, const RuntimeError& error);

}  // namespace kavelorn::runtime
