/*
 * Tells a normal end, a returned failure and a halted machine apart, and gives each its words.
 */
#include "app/HeadlessRun.h"

namespace kavelorn::app {

std::string_view RunToTheEnd(Kavelorn& program) {
  std::string_view how = "program ended";
  bool reported = false;
  try {
    if (const auto failure = program.Run()) {
      // Set before the report, which may itself halt waiting for a key; the ending then stays
      // "fatal error".
      reported = true;
      how = "fatal error";
      program.ShowFatalReport(*failure);
    }
  } catch (const platform::MachineHalt&) {
    if (!reported) how = "waiting for a key";
  }
  return how;
}

}  // namespace kavelorn::app
