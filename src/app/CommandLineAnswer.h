// An answer to the command line (the help, the version) printed on standard output.
#pragma once

#include <string_view>

namespace kavelorn::app {

// Prints the text; the exit status: 0, or 1 with a message when it could not be written.
[[nodiscard]] int AnswerCommandLine(std::string_view text);

}  // namespace kavelorn::app
