// The report that ends the program after a run-time error.
#pragma once

#include <string>

#include "runtime/Console.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {

// The report's text, as the console prints it.
std::string FatalReportText(const RuntimeError& error);

// Prints the report on a cleared screen in readable colours, pauses, throws away the keys typed
// ahead, waits for one key and ends the line.
void ShowFatalReport(Console& console, platform::Clock& clock, const RuntimeError& error);

}  // namespace kavelorn::runtime
