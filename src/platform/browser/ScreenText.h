// The screen as text, for the page's screen-reader copy of it: its 25 rows of 80 characters in
// UTF-8, a line feed after each but the last. Shades, lines and blocks read as blanks, so speech
// and a copied row give the words and numbers only.
#pragma once

#include <string>

#include "platform/Machine.h"

namespace kavelorn::platform::browser {

[[nodiscard]] std::string ScreenText(const Screen::CellMemory& cells);

}  // namespace kavelorn::platform::browser
