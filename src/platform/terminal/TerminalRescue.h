// The terminal given back by the emergency cleanup, when the program cannot end normally: its
// modes as they were found, and the sequences that leave the program's screen and modes. Async-
// signal-safe, so it works from static storage; it never waits on a terminal that does not read.
#pragma once

#include <string_view>

namespace kavelorn::platform::terminal {

// Notes the terminal's modes as they are now, before the program changes them.
void NoteModesForRescue(int terminal);
// From now on the emergency cleanup puts the noted modes back and sends these sequences, which
// undo the program's own.
void ArmRescue(std::string_view leaving_sequences);
// The terminal was given back normally.
void ForgetRescue();

}  // namespace kavelorn::platform::terminal
