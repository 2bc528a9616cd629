// Why the window cannot be shown: said on standard error, and in a message box of its own for
// a start from the desktop, where nobody reads standard error.
#pragma once

#include <string>

namespace kavelorn::platform::window {

// Returns once the message box is dismissed, or at once where none can be shown.
void SayWhyThereIsNoWindow(const std::string& why);

}  // namespace kavelorn::platform::window
