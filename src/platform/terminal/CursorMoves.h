// The shortest of the moves the terminal's description offers from one place to another.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal/TerminalAbilities.h"

namespace kavelorn::platform::terminal {

struct Place {
  int row = 0;
  int column = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

// What moves the cursor from (anywhere when from is empty) to to.
std::string CursorMove(const TerminalAbilities& abilities, const std::optional<Place>& from,
                       Place to);

}  // namespace kavelorn::platform::terminal
