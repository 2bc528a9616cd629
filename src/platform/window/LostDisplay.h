// A display that goes away under the window (its X server ends) would have the X library print
// its own lines and exit at once, leaving the half-written row file beside the old one. Instead
// the process ends as a closed window ends it: what it was writing is removed, the row file
// stays as it was; then one line says why, and the exit status is 1.
#pragma once

namespace kavelorn::platform::window {

// Takes over the X library's answer to a lost connection, when the window is on X.
void EndCleanlyWhenTheDisplayIsLost();

}  // namespace kavelorn::platform::window
